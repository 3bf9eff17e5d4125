/*
 * Plays the lobby menu through a driver: tabs, mode choice, showcase figures, room creation, lost
 * connections and the release of scene objects. Taps go in through the driver, while the current
 * window and the connection are read from services in the scene container. Tests that cut the
 * connection do so by a long pause or by a direct disconnect, and then check what the menu still
 * allows.
 */
#include "core/audio/audio_controller.h"
#include "core/navigation/scene_navigation.h"
#include "core/pool/pool_wrapper.h"
#include "game/inventory/animator/weapon_points.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "lobby/lobby_windows/lobby_window_type.h"
#include "lobby/room_list/room_selector.h"
#include "services/network/connection/connector.h"
#include "services/network/game_mode_provider.h"
#include "shop/showcase/lobby_avatar.h"
#include "testing/lobby_test.h"

namespace ringfall::lobby {
namespace {

class MenuLobby : public testing::Test {
 protected:
  MenuLobby() { _driver.WaitScene("Lobby"); }

  template <class Service>
  std::shared_ptr<Service> Get() {
    return _driver.SceneContainer().Resolve<Service>();
  }
  ELobbyWindowType Window() { return Get<ILobbyWindowFsm>()->CurrentState(); }
  bool IsOnline() { return Get<services::INetworkConnector>()->JoinedInLobby(); }

  // The pause alone is not enough: the connector is polled until it reports the loss, so callers
  // continue from a known offline state.
  void LoseConnection() {
    _driver.Pause(kPauseThatLeavesLobby);
    _driver.WaitUntil([this] { return !IsOnline(); }, "the disconnect", 1);
  }
  void WaitUntilOnline() {
    _driver.WaitUntil([this] { return IsOnline(); }, "the reconnection", 20);
  }

  drive::Driver _driver{LobbyOptions()};
};

TEST_F(MenuLobby, OnlyTheCurrentWindowsTabIsLocked) {
  EXPECT_FALSE(_driver.IsPressable("MainTab"));
  TapThrough(_driver, {"SkinsTab"});
  EXPECT_TRUE(_driver.IsPressable("MainTab"));
  EXPECT_FALSE(_driver.IsPressable("SkinsTab"));
  EXPECT_FALSE(_driver.IsVisible("Battle"));

  TapThrough(_driver, {"WeaponsTab"});
  // The weapons tab opens no window of its own: the lobby goes back to the main menu and shows a
  // message box.
  EXPECT_EQ(Window(), ELobbyWindowType::MainMenu);
  EXPECT_TRUE(_driver.IsVisible("MessageBox"));

  TapThrough(_driver, {"Buttons/Cancel", "Buttons/Rooms", "RoomList/Frame/Header/Close"});
  EXPECT_TRUE(_driver.IsPressable("Buttons/Rooms"));
  EXPECT_FALSE(_driver.IsPressable("MainTab"));
}

TEST_F(MenuLobby, TheTrainingGroundIsForDebugBuildsAndTheAreaRoundTheWindowClosesIt) {
  TapThrough(_driver, {"Battle"});
  EXPECT_TRUE(_driver.IsPressable("Survival/Play"));
  EXPECT_FALSE(_driver.IsVisible("Polygon/Play"));

  const int finger = _driver.FingerDown({20, 360});
  // A step between press and release puts them in separate frames.
  _driver.Step();
  _driver.LiftFinger(finger);
  _driver.Step();
  EXPECT_EQ(Window(), ELobbyWindowType::MainMenu);
}

TEST_F(MenuLobby, TheShowcaseHoldsOneFigureWithOneWeapon) {
  // Covers a return to an earlier skin and the same skin twice in a row; neither may leave a
  // second weapon behind.
  for (const char* skin : {"Viking", "Pilot", "Viking", "Viking"}) {
    Get<shop::ILobbyAvatarController>()->SelectModel(skin);
    const SceneObject& showcase = *Scenes::Current().FindObject("ShowcaseModels");
    const auto weapons = showcase.GetAllInChildren<game::WeaponPoints>();
    ASSERT_EQ(weapons.size(), 1u);
    // The one weapon must hang under the figure named after the chosen skin, not under the
    // previous one.
    EXPECT_TRUE(weapons[0]->Object().IsUnder(showcase.Child(skin)));
  }
  EXPECT_THROW(Get<shop::ILobbyAvatarController>()->SelectModel("Nobody"), Error);
}

TEST_F(MenuLobby, WithOneModeTheBattleButtonStartsIt) {
  // Turning Survival off leaves a single mode, so the button skips the mode choice and goes to the
  // game.
  Get<services::IGameModeProvider>()->SetGameModeState(EGameMode::Survival, false);
  _driver.Tap("Battle");
  _driver.WaitScene("Game");
  EXPECT_EQ(_driver.State()["room"]["mode"].AsString(), "Deathmatch");
}

TEST_F(MenuLobby, ADisconnectReturnsToTheMainMenuAndLocksTheBattleButtonMeanwhile) {
  TapThrough(_driver, {"SkinsTab"});
  LoseConnection();
  EXPECT_EQ(Window(), ELobbyWindowType::MainMenu);
  EXPECT_FALSE(_driver.IsPressable("Battle"));
  WaitUntilOnline();
  // The connection is back before the button is, so the menu gets a moment to unlock it.
  _driver.Wait(0.2f);
  EXPECT_TRUE(_driver.IsPressable("Battle"));
}

TEST_F(MenuLobby, ADisconnectInTheRoomCreatorStillReconnects) {
  TapThrough(_driver, {"Buttons/Rooms", "NewRoom"});
  // The creator has no transition to the main menu, so the disconnect raises this error. It has to
  // be announced before the connection is lost. The window stays open, which is why Form/Create
  // can be tapped after the reconnection.
  _driver.ExpectError("Not setted transiction for RoomCreatorWindow->MainMenu");
  LoseConnection();
  WaitUntilOnline();
  _driver.Tap("Form/Create");
  _driver.WaitScene("Game");
}

TEST_F(MenuLobby, CreatingARoomWhileOfflineLeadsBackToLogin) {
  TapThrough(_driver, {"Buttons/Rooms", "NewRoom"});
  Get<services::INetworkConnector>()->Disconnect();
  TapThrough(_driver, {"Form/Create"});
  // The failed attempt locks the create button; Cancel is then the way out and loads the Base
  // scene.
  EXPECT_FALSE(_driver.IsPressable("Form/Create"));
  _driver.Tap("Buttons/Cancel");
  _driver.WaitScene("Base");
}

TEST_F(MenuLobby, NothingOutlivesTheScene) {
  // Weak pointers watch the services without keeping them alive. The shared pointers returned by
  // Get are temporaries and are gone once the list is built.
  const std::vector<std::weak_ptr<void>> watched{
      Get<core::IAudioController>(),  Get<core::IPoolWrapper>(),
      Get<ILobbyWindowRegistry>(),    Get<ILobbyWindowFsm>(),
      Get<IRoomSelectorController>(), Get<shop::ILobbyAvatarController>()};
  TapThrough(_driver, {"SkinsTab"});
  Get<core::INavigation>()->LoadScene(core::ESceneType::Base);
  _driver.WaitScene("Base");
  // Objects may be let go a little after the new scene appears, so expiry is checked one second
  // later.
  _driver.Wait(1);
  EXPECT_TRUE(std::ranges::all_of(watched, &std::weak_ptr<void>::expired));
}

}  // namespace
}  // namespace ringfall::lobby
