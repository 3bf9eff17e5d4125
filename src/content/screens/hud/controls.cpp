/*
 * Makes the HUD's touch controls and gives each pressed button its key and a hint that shows it.
 * AddTouchZones must run before AddButtons, which finds the stick and the aim zone by name and
 * stores them with the buttons in one InputControllerView. Sizes and places are provisional, since
 * the layout sets them later.
 */
#include "content/screens/hud/controls.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "content/screens/stick.h"
#include "core/ui/custom_button.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/input/touch_controll.h"

namespace ringfall::content {
namespace {

// Until the layout sizes them.
constexpr float kAnySize = 80;

Widget WithKey(Widget button, EKey key, const Words& keyName) {
  AddKeyHint(button, keyName);
  return button.Key(key);
}

Widget AddControl(Widget hud, const char* name, const char* icon, EKey key, const Words& keyName) {
  return WithKey(AddHudButton(hud, name, icon, kAnySize), key, keyName);
}

// For keys whose enum name can serve as the hint, as EKey::R gives "R". Other keys need translated
// words.
Widget AddControl(Widget hud, const char* name, const char* icon, EKey letter) {
  return AddControl(hud, name, icon, letter, EnumName(letter));
}

Widget AddTrigger(Widget hud, const char* name, const char* icon) {
  return WithKey(AddHeldButton(hud, name, icon, kAnySize), EKey::MouseLeft, Tr("KEY_LEFT_MOUSE"));
}

// For a button that appears when it is the thing to do.
Widget Inviting(Widget button) {
  // Recoloured along with the button, so that the icon stands out from the accent. The button must
  // have a child named "Icon".
  button.Child("Icon").Colored(theme::kOnAccent);
  return button.Colored(theme::kAccent).Bordered(theme::kText, 3);
}

}  // namespace

void AddTouchZones(Widget hud) {
  // Added before the stick, so that the stick lies over the zone and gets the touches that land on
  // it.
  const Widget zone = AddArea(hud, "AimZone");
  auto& aim = zone.Add<game::TouchControll>();
  aim.HorizontalAxisName = game::InputControllerView::kAimAxisX;
  aim.VerticalAxisName = game::InputControllerView::kAimAxisY;
  // A scene that has a take-backpack window puts its panel here instead.
  aim.TakeBackpackRectTransform = AddArea(zone, "NoBackpackPanel").Inactive();

  AddKeyHint(AddStick(hud, "MoveStick").Child("Ring"), "W A S D");
}

game::InputControllerView& AddButtons(Widget screen, Widget hud) {
  // On the screen and not on the HUD object, so the view stays when the HUD is switched off.
  auto& view = screen.Add<game::InputControllerView>();
  view.MoveStickController = hud.Child("MoveStick");
  view.AimTouchControll = hud.Child("AimZone");
  // Shot and fist are both bound to the left mouse button, so which of them acts depends on which
  // is in use.
  view.ShotButton = AddTrigger(hud, "ShotButton", "Fire");
  view.FistAttackButton = AddTrigger(hud, "FistAttackButton", "Fist");
  // Made without WithKey, so it has neither key nor hint.
  view.ShotButtonForSniper =
      ForTouchOnly(AddHeldButton(hud, "ShotButtonForSniper", "Fire", kAnySize));
  view.AimButton = AddControl(hud, "AimButton", "Aim", EKey::MouseRight, Tr("KEY_RIGHT_MOUSE"));
  view.JumpButton = AddControl(hud, "JumpButton", "Jump", EKey::Space, Tr("KEY_SPACE"));
  view.ReloadButton = AddControl(hud, "ReloadButton", "Reload", EKey::R);
  view.SwitchCameraButton = AddControl(hud, "SwitchCameraButton", "Camera", EKey::V);
  view.InventoryButton = AddControl(hud, "InventoryButton", "Inventory", EKey::I);
  view.AidKitButton = AddControl(hud, "AidKitButton", "AidKit", EKey::H);
  view.ActionButton = Inviting(AddControl(hud, "ActionButton", "Action", EKey::E));
  view.AirdropButton = Inviting(AddControl(hud, "AirdropButton", "Parachute", EKey::F));
  return view;
}

}  // namespace ringfall::content
