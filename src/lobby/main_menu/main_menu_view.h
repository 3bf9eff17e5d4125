#pragma once

#include "core/animations/color_animations.h"
#include "core/animations/oscillation_animation.h"
#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "lobby/main_menu/main_menu.h"

namespace ringfall::lobby {

class MainMenuView final : public core::FadingWindowView<EMainMenuLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EMainMenuLogicUnit> binder) override;

  Handle<Button> BattleGameButton;
};

// Makes the battle button pulse, bob and flash for as long as it can be pressed.
class StartGameButtonAnimation final : public Component {
 public:
  void Update(float /*deltaTime*/) override { SetPlaying(ButtonStart->IsInteractable()); }
  void OnDisable() override { SetPlaying(false); }

  Handle<Button> ButtonStart;
  Handle<core::ChangeAlphaAnimation> AlphaAnimation;
  Handle<core::OscillationAnimation> OscillationAnimation;
  Handle<core::FlashingColorAnimation> FlashingAnimation;

 private:
  void SetPlaying(bool isPlaying);

  bool _buttonState = false;
};

}  // namespace ringfall::lobby
