/*
 * Draws one dot and lets its colour and size fade back to rest after a shot, a death or a spawn.
 * _isShow and _scale describe the state of rest, and the routines read them anew each frame, so a
 * change in the middle of an animation moves its target.
 */
#include "game/hud/map/map_point_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace ringfall::game {

RectTransform& MapPointView::RectTransform() const {
  return Object().Require<kestrel::RectTransform>();
}

bool MapPointView::IsActive() const {
  return Picture->IsEnabled() && Object().IsActiveInHierarchy();
}

void MapPointView::OnEnable() {
  // CurrentColor would give the own arrow ColorShow, so it is left alone.
  if (!Self) {
    Settle();
  }
}

void MapPointView::SetShow(bool isShow) {
  // The map calls this in every update, and settling each time would wipe out a running flash.
  if (std::exchange(_isShow, isShow) != isShow) {
    Settle();
  }
}

void MapPointView::Settle() {
  Picture->SetColor(CurrentColor());
  SetScale(_scale);
}

void MapPointView::SetScale(float scale) {
  _scale = scale;
  Object().SetLocalScale(Vec3(scale));
}

void MapPointView::SetRotate(float alpha) {
  Object().SetLocalEulerAngles({0, 0, -alpha});
}

void MapPointView::PlayShotAnimation() {
  FadeFrom(ColorShot);
  if (IsActive()) {
    _sizeAnimation.Stop();
    // Starts at a multiple of the resting scale: at 0.25 the dot jumps to 0.5 and shrinks back.
    _sizeAnimation = StartRoutine(AnimateSize(_scale * RiseShot));
  }
}

void MapPointView::PlayDieAnimation() {
  // Makes clear the colour of rest first, so the fade runs from ColorShow to nothing.
  SetShow(false);
  FadeFrom(ColorShow);
}

void MapPointView::PlaySpawnAnimation() {
  SetShow(true);
  FadeFrom(ColorHide);
}

void MapPointView::FadeFrom(const Color& color) {
  if (IsActive()) {
    _colorAnimation.Stop();
    _colorAnimation = StartRoutine(AnimateColor(color));
  }
}

Routine MapPointView::AnimateColor(Color from) {
  // Starting from one frame's time makes the first step visible at once. A frame of half a second
  // or more skips the loop and goes straight to the final colour.
  for (float elapsed = Time::Delta(); elapsed < TimeAnimation; elapsed += Time::Delta()) {
    Picture->SetColor(Lerp(from, CurrentColor(), elapsed / TimeAnimation));
    co_await NextFrame();
  }
  Picture->SetColor(CurrentColor());
}

Routine MapPointView::AnimateSize(float from) {
  for (float elapsed = Time::Delta(); elapsed < TimeAnimation; elapsed += Time::Delta()) {
    Object().SetLocalScale(Vec3(Lerp(from, _scale, elapsed / TimeAnimation)));
    co_await NextFrame();
  }
  SetScale(_scale);
}

}  // namespace ringfall::game
