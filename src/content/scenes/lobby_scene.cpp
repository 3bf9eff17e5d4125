/*
 * Builds the lobby: the skins shop, the top bar and the main menu share one canvas, the other
 * windows are made by functions of their own, and the showcase stands in the lobby's world. The
 * storage carries views from one step to the next as well as holding the result. So the top bar
 * has to come before the main menu, which adds a button to its window list, and the shop before
 * the showcase, which takes its group.
 */
#include "content/scenes/lobby_scene.h"

#include "content/kit/buttons.h"
#include "content/scenes/lobby_showcase.h"
#include "content/screens/liveops/liveops_screens.h"
#include "content/screens/lobby/mode_selection.h"
#include "content/screens/lobby/room_creator_screen.h"
#include "content/screens/lobby/room_list_screen.h"
#include "content/screens/lobby/window_bar.h"
#include "content/screens/menus/award_popup.h"
#include "content/screens/menus/main_menu.h"
#include "content/screens/menus/profile_panels.h"
#include "content/screens/menus/rank_screens.h"
#include "content/screens/menus/skins_shop.h"
#include "content/screens/overlays.h"
#include "content/screens/settings/settings_screens.h"
#include "infrastructures/lobby_storage.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

using Storage = core::LobbySoloBehaviourStorage;

constexpr float kEdge = 20;
constexpr float kBarHeight = 56;
constexpr Vec2 kBattleSize{330, 104};
// From the middle of the screen. The showcase moves to the middle of what the shop leaves free.
constexpr Vec2 kShopOffset{240, -36};
// Goes with kShopOffset and the shop's width. If the shop grew 40 units wider, its left side would
// move 20 to the left and the middle of the free part 10, to -400.
constexpr float kShowcaseBesideShop = -390;

Widget AddPlace(Widget parent, std::string name, Vec2 size) {
  return AddArea(parent, std::move(name)).Size(size.x, size.y);
}

// What is shown with the main menu and with the shop alike.
void AddTopBar(Storage& storage, Widget screen) {
  const Widget bar = AddArea(screen, "WindowBar");
  // Has a height but no width, so it stretches from side to side, 20 units in from the edges and
  // the top.
  const Widget line = AddArea(bar, "Line").At(kTop).Height(kBarHeight).Margin(kEdge);
  storage.LobbyWindowsView = MakeWindowBar(bar, AddPlace(line, "Tabs", {540, kBarHeight}));
  // A square as high as the bar, 56 by 56; the player's info starts one gap to the right of it.
  const Widget settings = AddPlace(line, "SettingsPlace", Vec2(kBarHeight)).At(kMiddleLeft);
  AddMenuSettings(storage, AddSettingsButton(settings).Key(EKey::Escape));
  storage.LobbyPlayerInfoView = AddPlayerInfo(
      AddPlace(line, "PlayerInfo", kPlayerInfoSize).At(kMiddleLeft, {kBarHeight + theme::kGap, 0}));
  storage.DrawBalanceView = AddBalance(AddPlace(line, "Balance", kBalanceSize).At(kMiddleRight));
}

// The room list and the leagues can be reached from here only, so their buttons are not in the bar.
void AddMainMenu(Storage& storage, Widget screen) {
  const Widget menu = AddArea(screen, "MainMenu");
  // The bar takes up 20 to 76 units from the top, so the offer, at 2 * 20 + 56 = 96, starts 20
  // below it.
  AddMenuLiveOps(
      storage, AddPlace(menu, "Tasks", kDailyTasksSize).At(kBottomLeft, Vec2(kEdge)),
      AddPlace(menu, "Offer", kOfferButtonSize).At(kTopLeft, {kEdge, -2 * kEdge - kBarHeight}));

  // With a width but no height the column runs the whole height of the menu, and the gravity
  // gathers its buttons at the lower end.
  const Widget column = AddColumn(menu, "Buttons").Width(kBattleSize.x).Gravity(kBottom);
  // Margin comes last, because it depends on the sides that At and the sizes have made the column
  // touch.
  column.At(kMiddleRight).Margin(kEdge);
  const Widget leagues =
      AddButton(column, "Leagues", "Trophy", Tr("LEAGUES"), EButtonStyle::Secondary);
  const Widget rooms = AddButton(column, "Rooms", "Players", Tr("ROOMS"), EButtonStyle::Secondary);
  // Width(0) removes the button's own width, so that it fills the 330 units of the column as the
  // battle button does.
  storage.RankWindowView = AddRankWindow(leagues.Width(0));
  // Joins the list of the bar's buttons, so the view that AddTopBar stores must be there already.
  storage.LobbyWindowsView->WindowButtons.push_back(
      {rooms.Width(0), lobby::ELobbyWindowType::RoomSelectorWindow});
  storage.MainMenuView =
      MakeMainMenu(menu, AddBattleButton(AddPlace(column, "BattlePlace", kBattleSize)));
}

void AddWindows(Storage& storage) {
  storage.SelectModeView = AddModeSelection();
  storage.SerachGameView = AddSearchGamePanel();
  storage.RoomSelectorControllerView = AddRoomList();
  // Creating a room and choosing its map are made together and stored as two views.
  const RoomCreatorParts creator = AddRoomCreator();
  storage.RoomCreatorControllerView = creator.Window;
  storage.MapSelectorControllerView = creator.MapSelector;
  storage.ItemAwardWindowView = AddItemAwardWindow();
  storage.MessageBoxControllerView = AddMessageBox();
}

// The shop is stored before the bar and the menu are built, and the showcase reads it again at the
// end.
void Build() {
  auto& storage = SceneObject::Create("Storage").Add<Storage>();
  const Widget screen = AddScreen("LobbyScreen", ECanvasOrder::Panels);
  // The shop comes first, so that Escape closes it before it opens the settings.
  storage.ShopSkinsView =
      AddSkinsShop(AddPlace(screen, "ShopPlace", kSkinsShopSize).At(kCenter, kShopOffset));
  AddTopBar(storage, screen);
  AddMainMenu(storage, screen);
  AddWindows(storage);

  // Gets the shop's group together with the sideways place meant for when the shop is open.
  const ShowcaseParts showcase =
      AddShowcase(AddWorld("Lobby"), storage.ShopSkinsView->Group, kShowcaseBesideShop);
  storage.LobbyAvatarInputView = showcase.Input;
  storage.LobbyAvatarControllerParent = showcase.ModelParent;
}

}  // namespace

void RegisterLobbyScene() {
  // Names the same world as the AddWorld call in Build.
  Scenes::Current().Register("Lobby", Build, PreloadWorld("Lobby"));
}

}  // namespace ringfall::content
