/*
 * Attaches new labels to the view's parent object, and places, sizes and hides each one over its
 * character. Wake stores the label's full size, and UpdatePosition scales from that each time, so
 * the shrinking does not build up from frame to frame.
 */
#include "game/hud/decals/decal_view.h"

#include "game/hud/pooled_widget.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/time.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {
namespace {

// In degrees; at this field of view the seeming distance equals the real one.
constexpr float kNormalFieldOfView = 60;

}  // namespace

void DecalControllerView::BinderInitialize(core::BinderRef<EDecalLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(EDecalLogicUnit::AddNewDecal, this,
                             [this](SceneObject* decal) { AttachWidget(*decal, *DecalsParent); });
}

void DecalControllerView::OnDestroy() {
  // Empty if the view is destroyed before BinderInitialize.
  if (_binder) {
    _binder->InvokeEvent(EDecalLogicUnit::DestroyByView);
  }
}

void DecalView::Wake() {
  _startSizeDelta = Object().Require<RectTransform>().SizeDelta();
}

void DecalView::SetVisibleHp(bool isVisible) {
  HpObject->SetActive(isVisible);
}

void DecalView::SetVisibleNickname(bool isVisible) {
  NicknameObject->SetActive(isVisible);
}

void DecalView::UpdateHp(int hp, int maxHp) {
  // The text is formatted again only when Follow returns true, which spares the work on other
  // frames.
  if (_currentDecalHp.Follow(hp, Time::Delta())) {
    HpText->SetText(fmt::format("{0}/{1}", _currentDecalHp.Rounded(), maxHp));
  }
}

void DecalView::UpdatePosition(const Vec3& position, float distance) {
  const Camera& camera = Camera::Main();
  // Zooming in brings characters nearer: at 30 degrees, one 80 m away counts as 40 m and falls
  // within a limit of 50.
  const float seemingDistance = camera.FieldOfView() * distance / kNormalFieldOfView;
  // Past the distance where it shrinks to nothing, a label would turn inside out.
  const float scale = 1 - seemingDistance * DecreaseSizeByDistance;
  // A viewport z above 0 means in front of the camera; points behind it would also project onto
  // the screen.
  const bool isDrawn =
      camera.WorldToViewport(position).z > 0 && seemingDistance <= _maxDistanceForDraw && scale > 0;
  Object().SetActive(isDrawn);
  if (isDrawn) {
    const Vec3 anchor = position + kUp * (YOffset + seemingDistance * IncreaseByDistance);
    auto& rect = Object().Require<RectTransform>();
    rect.SetScreenPosition(camera.WorldToScreen(anchor));
    rect.SetSizeDelta(_startSizeDelta * scale);
  }
}

}  // namespace ringfall::game
