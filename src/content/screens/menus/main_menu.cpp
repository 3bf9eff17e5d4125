/*
 * Wires the main menu's view and builds its battle button. Three separate animations, for the
 * halo, the scale and the colour, sit on the button's place, and a fourth component holds them
 * together with the button.
 */
#include "content/screens/menus/main_menu.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"

namespace ringfall::content {

lobby::MainMenuView& MakeMainMenu(Widget window, Widget battleButton) {
  auto& view = window.Add<lobby::MainMenuView>();
  view.Group = window;
  view.BattleGameButton = battleButton;
  return view;
}

Widget AddBattleButton(Widget place) {
  // Starts at zero alpha, so it stays unseen until the pulse raises it. Being made before the
  // button, it lies behind it.
  const Widget halo =
      AddBox(place, "Halo", WithAlpha(theme::kAccent, 0)).Rounded(theme::kPanelRadius);
  halo.Get<Image>().Shape.Softness = 36;
  const Widget button = AddButton(place, "Battle", "Play", Tr("BATTLE")).Size(0).FontSize(44);

  auto& pulse = place.Add<core::ChangeAlphaAnimation>();
  pulse.Target = halo;
  auto& bob = place.Add<core::OscillationAnimation>();
  bob.TransformTarget = button;
  // Only the width and height swing. The halo is a sibling of the button, so it keeps its size.
  bob.ChangeScale = {0.08f, 0.08f, 0};
  auto& flash = place.Add<core::FlashingColorAnimation>();
  flash.Targets = {button.Get<Image>()};
  flash.ColorFlash = {1, 1.3f, 3, 1};

  auto& animation = place.Add<lobby::StartGameButtonAnimation>();
  animation.ButtonStart = button;
  animation.AlphaAnimation = pulse;
  animation.OscillationAnimation = bob;
  animation.FlashingAnimation = flash;
  return button;
}

}  // namespace ringfall::content
