#pragma once

#include "core/lbv/view.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "kestrel/support/random.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

// The HUD's clock. Near the end it flashes with every second, and then also shakes.
class GameTimeView final : public Component {
 public:
  // Seconds for one flash.
  static constexpr float DurationTimeAnimation = 1;

  // 0 is calm, 1 flashes, 2 and more shake too.
  void SetAnimationLevel(int level);
  void SetText(int minutes, int secundes);

  void OnEnable() override;
  void OnDisable() override;

  Handle<Text> TimerText;
  // A copy over the first, which swells and fades.
  Handle<Text> TimerTextAnim;
  Color ColorDefault{1};
  Color ColorAnim{1, 0, 0, 1};
  float AnimateScale = 1.5f;
  // In canvas units.
  float MaxVibrationAmplitude = 3;

 private:
  void Wake() override { _localPosition = TimerText->Object().LocalPosition(); }
  Routine TextAnimator(float duration);
  void DrawFlash(float progress);

  bool _animationState = false;
  bool _vibrationState = false;
  Vec3 _localPosition;
  Random _random{0};
};

// Shows a countdown on the clock, without whole hours.
template <class Unit>
class CountdownView : public core::View<Unit> {
 public:
  explicit CountdownView(GameTimeView& timeView) : _timeView(timeView) {}

  void BinderInitialize(core::BinderRef<Unit> binder) override {
    this->_binder = binder;
    binder->AddListenerObject(Unit::SetAnimationLevel, _timeView, &GameTimeView::SetAnimationLevel);
    binder->AddListenerObject(Unit::SetTimeLeft, this, [this](int seconds) {
      _timeView->SetText(seconds / 60 % 60, seconds % 60);
    });
  }

 private:
  Handle<GameTimeView> _timeView;
};

class GameRoundView final : public CountdownView<EGameRoundLogicUnit> {
  using CountdownView::CountdownView;
};

class GameRoundLandingAreaView final : public CountdownView<EGameRoundLandingAreaLogicUnit> {
  using CountdownView::CountdownView;
};

}  // namespace ringfall::game
