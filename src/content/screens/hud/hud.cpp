/*
 * Assembles the HUD from back to front: sights, touch zones, empty places, then buttons. Only when
 * all of these are children of the root does Arrange apply the layout, and AddSwitchboard then
 * files them by element. The returned Hud refers to these objects and owns none of them.
 */
#include "content/screens/hud/hud.h"

#include "content/screens/hud/controls.h"
#include "content/screens/hud/sights.h"
#include "core/providers/resource_provider.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/input/touch_controll.h"
#include "game/hud/layout/ui_layout.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "kestrel/ui/canvas.h"

namespace ringfall::content {
namespace {

constexpr const char* kEmptyPlaces[] = {
    "DamageIndicator", "KillFeed",   "PlayerStats",        "RoomTime",
    "Radar",           "PlayerHp",   "PlayerArmor",        "WeaponSelector",
    "SettingsButton",  "ExitButton", "PlayersTableButton", "PlayersTableServiceButtons"};

// The tables give the middle of each place.
void Arrange(Widget root) {
  // Before the layout is loaded, since its positions are meant for centred pivots.
  for (SceneObject* place : root.Object().Children()) {
    Widget(*place).Transform().SetPivot(kCenter);
  }
  game::UiLayoutDataProvider layouts(std::make_shared<core::KestrelResourceProvider>());
  layouts.LoadData(game::UiLayoutDataProvider::kLayoutsPath);
  layouts.SelectMode(game::EGameUiLayoutMode::UiLayoutDefault);
}

game::HudControllerView& AddSwitchboard(Widget screen, Widget root) {
  auto& view = screen.Add<game::HudControllerView>();
  view.HudParent = root;
  // Looks up a child by the name of each enum value, so a new element needs a child of the same
  // name, made here or by the controls and sights.
  for (const auto element : EnumValues<game::EHudControllerElement>()) {
    view.Elements[element] = root.Child(EnumName(element));
  }
  return view;
}

}  // namespace

Hud AddHud() {
  const Widget screen = AddScreen("HudScreen", ECanvasOrder::Hud);
  const Widget root = AddArea(screen, game::UiLayoutDataProvider::HudObjectName);
  AddSights(root);
  AddTouchZones(root);
  for (const char* name : kEmptyPlaces) {
    AddArea(root, name);
  }
  game::InputControllerView& input = AddButtons(screen, root);
  Arrange(root);
  // The aim zone is read from the input view, which AddButtons has filled by now.
  return {screen, root, AddSwitchboard(screen, root), input, *input.AimTouchControll};
}

}  // namespace ringfall::content
