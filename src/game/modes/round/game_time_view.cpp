/*
 * Draws the clock's text and, from animation level 1 on, a flash at each new text.
 * SetAnimationLevel sets the two flags that SetText and the running routine read; TextAnimator
 * then calls DrawFlash once a frame with the progress from 0 towards 1.
 */
#include "game/modes/round/game_time_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace ringfall::game {

void GameTimeView::SetAnimationLevel(int level) {
  _animationState = level > 0;
  _vibrationState = level > 1;
  TimerTextAnim->SetEnabled(_animationState);
  if (_animationState) {
    TimerTextAnim->SetText(TimerText->GetText());
  }
}

void GameTimeView::SetText(int minutes, int secundes) {
  TimerText->SetText(fmt::format("{}:{:02}", minutes, secundes));
  if (_animationState && Object().IsActiveInHierarchy()) {
    TimerTextAnim->SetText(TimerText->GetText());
    StartRoutine(TextAnimator(DurationTimeAnimation));
  }
}

void GameTimeView::OnEnable() {
  TimerTextAnim->SetTint(WithAlpha(ColorDefault, 0));
}

// Hiding the HUD cuts a flash short.
void GameTimeView::OnDisable() {
  TimerText->SetColor(ColorDefault);
  TimerText->Object().SetLocalPosition(_localPosition);
}

Routine GameTimeView::TextAnimator(float duration) {
  // Going back to level 0 ends a running flash at its next frame, and the text then returns to its
  // resting place.
  for (float time = 0; _animationState && time < duration; time += Time::Delta()) {
    DrawFlash(time / duration);
    co_await NextFrame();
  }
  TimerText->Object().SetLocalPosition(_localPosition);
}

void GameTimeView::DrawFlash(float progress) {
  // Halfway through, strength is 0.5, so with the default values the copy has alpha 0.25 and scale
  // 1.25, and the shake reaches 1.5 units.
  const float strength = 1 - progress;
  const Color color = Lerp(ColorAnim, ColorDefault, progress);
  TimerText->SetColor(color);
  TimerTextAnim->SetTint(WithAlpha(color, strength * strength));
  TimerTextAnim->Object().SetLocalScale(Vec3(Lerp(1, AnimateScale, progress)));
  if (_vibrationState) {
    const float reach = MaxVibrationAmplitude * strength;
    const Vec3 shake{_random.Range(-reach, reach), _random.Range(-reach, reach), 0};
    TimerText->Object().SetLocalPosition(_localPosition + shake);
  }
}

}  // namespace ringfall::game
