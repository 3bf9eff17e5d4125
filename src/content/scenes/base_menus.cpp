/*
 * Builds the hub's menus on one screen canvas and puts the resulting views into the storage.
 * Widgets hung on the screen itself stay when the main window goes, while those inside the window
 * go with it; the top bar is split between the two for that reason. The HUD and the world must
 * exist already, because the settings button, the dialogue, the shop and the rank character take
 * their places from them.
 */
#include "content/scenes/base_menus.h"

#include "content/kit/choices.h"
#include "content/kit/panels.h"
#include "content/screens/menus/award_popup.h"
#include "content/screens/menus/dialogue_screen.h"
#include "content/screens/menus/main_menu.h"
#include "content/screens/menus/profile_panels.h"
#include "content/screens/menus/rank_screens.h"
#include "content/screens/menus/skins_shop.h"
#include "content/screens/settings/settings_screens.h"
#include "content/templates/character_body.h"
#include "kestrel/physics/collider.h"
#include "lobby/hub_windows/base_windows_view.h"

namespace ringfall::content {
namespace {

using Storage = core::BaseSoloBehaviorStorage;

// The same corner serves as the area's own anchor and the parent's, so an offset from a right or
// top side must be negative to move inwards.
Widget AddPlace(Widget parent, std::string name, Vec2 size, Vec2 corner, Vec2 offset) {
  return AddArea(parent, std::move(name)).Size(size.x, size.y).At(corner, offset);
}

void AddTopBar(Storage& storage, Widget screen, Widget window) {
  storage.LobbyPlayerInfoView =
      AddPlayerInfo(AddPlace(screen, "PlayerInfo", kPlayerInfoSize, kTopLeft, {86, -18}));
  // The panel belongs to the screen and its buttons to the window, so the buttons vanish with the
  // window while the rank stays in view.
  storage.RankWindowView =
      AddRankPanel(AddPlace(screen, "RankPanel", kRankPanelSize, kTop, {24, -18}),
                   AddPlace(window, "RankButtons", {kRankPanelSize.x, 52}, kTop, {24, -102}));
  storage.DrawBalanceView =
      AddBalance(AddPlace(screen, "Balance", kBalanceSize, kTopRight, {-20, -18}));
}

// Matches start at the gates, so here the battle button only tells whether they can.
Widget AddConnectionLamp(Widget window) {
  // A real button is made because MakeMainMenu takes one as its battle button.
  const Widget lamp = MakeButton(AddGlass(window, "Battle").Rounded());
  // Keeps the lamp fully opaque while its button is disabled, since it is read as a sign and not
  // pressed.
  lamp.Get<Button>().DisabledAlpha = 1;
  // The dot covers 12 to 22 units from the left, so a text margin of 28 leaves 6 units between
  // them.
  const auto addState = [](Widget parent, const Color& color, const char* key) {
    AddBox(parent, "Dot", color).Rounded().Size(10).At(kMiddleLeft, {12, 0});
    AddLabel(parent, "State", Tr(key)).Bold().FontSize(15).Margin({28, 0, 12, 0});
  };
  addState(lamp, theme::kGood, "HUB_ONLINE");
  // The cover has no size of its own and so stretches over the online state, which was added
  // before it.
  const Widget cover = AddBox(AddWhileLocked(lamp, lamp), "Offline", theme::kNight).Rounded();
  addState(cover, theme::kAccent, "TITLE_CONNECTING");
  return lamp.Size(128, 26).At(kTopRight, {-20, -68});
}

// The figure is made at run time and only takes its pose from the point, so it is not a child of
// it.
void AddRankCharacter(const SceneObject& point) {
  SceneObject& general = SceneObject::Create("General");
  general.SetPose(point.Position(), point.Rotation());
  AddCharacterFigure(general, "General");
  SceneObject& obstacle = general.AddChild("Obstacle");
  // Raised by half of the 1.8 height scale, so that a collider one unit high stands with its foot
  // at the figure's origin.
  obstacle.SetLocalPosition({0, 0.9f, 0});
  obstacle.SetLocalScale({0.7f, 1.8f, 0.7f});
  obstacle.Add<CylinderCollider>();
}

}  // namespace

Widget AddHubMenus(Storage& storage, const World& world, const Hud& hud) {
  const Widget screen = AddScreen("HubScreen", ECanvasOrder::Panels);
  const Widget window = AddArea(screen, "MainWindow");
  AddTopBar(storage, screen, window);
  storage.BaseWindowsView = window.Add<lobby::BaseWindowsView>();
  // The conversion looks for the component that the field's type asks for; a CanvasGroup is added
  // to the window if it has none.
  storage.BaseWindowsView->Group = window;
  const Widget menu = AddArea(window, "MainMenu");
  // The lamp is an argument, so it is already a child of the menu when MakeMainMenu runs.
  storage.MainMenuView = MakeMainMenu(menu, AddConnectionLamp(menu));

  AddMenuSettings(storage, AddSettingsButton(hud.Place("SettingsButton")));
  storage.ShopSkinsView =
      AddSkinsShopBoard(world.Point("ShopPanel"), world.Point("ShopSkinsCameraParent"));
  storage.ItemAwardWindowView = AddItemAwardWindow();
  storage.DialoguesView = AddDialogueScreen(hud.Root);
  AddRankCharacter(world.Point("RankCharacter"));
  return window;
}

}  // namespace ringfall::content
