/*
 * Plays the hub through a driver to check that windows give way to each other, that a lost
 * connection closes them and returns control, and that popups and adverts hold back the keys.
 * Connection loss is caused by a long pause, after which the tests poll for the main menu and then
 * for the button or the controls.
 */
#include "drive/walking.h"
#include "services/plugins/ads/ads.h"
#include "testing/menu_test.h"

namespace ringfall::lobby {
namespace {

using HubWindows = MenuTest;
using enum EBaseWindowType;

TEST_F(HubWindows, TheInventoryGivesWayToTheSettings) {
  Get<IBaseWindowFSM>()->Switch(InventoryWindow);
  _driver.Wait(0.3f);
  EXPECT_TRUE(_driver.IsVisible("InventoryWindow"));

  Get<IBaseWindowFSM>()->Switch(SettingsGeneral);
  _driver.Wait(0.3f);
  EXPECT_FALSE(_driver.IsVisible("InventoryWindow"));
  _driver.PressKey(EKey::Escape);
  EXPECT_EQ(Window(), MainMenu);
}

TEST_F(HubWindows, ALostConnectionClosesTheWindowAndLocksTheBattleButtonUntilItIsBack) {
  Tap({"OpenSettings", "OpenLanguage"});
  // Longer than the hub may stay in the background.
  _driver.Pause(320);
  _driver.WaitUntil([this] { return Window() == MainMenu; }, "the main menu", 5);
  EXPECT_FALSE(_driver.IsPressable("MainMenu/Battle"));
  // The button is locked first and freed later, so the return of the connection gets its own,
  // longer wait.
  _driver.WaitUntil([this] { return _driver.IsPressable("MainMenu/Battle"); }, "the connection",
                    30);
}

TEST_F(HubWindows, ALostConnectionHandsBackTheControlsInTheShopAndInADialogue) {
  for (const char* zone : {"Rank", "ShopSkins"}) {
    drive::WalkTo(_driver, zone);
    _driver.Wait(0.5f);
    // Without an open window the checks after the pause would pass without proving anything.
    ASSERT_NE(Window(), MainMenu);
    _driver.Pause(320);
    _driver.WaitUntil([this] { return Window() == MainMenu; }, "the main menu", 5);
    WaitForControl();
    // Leaves time for an interrupted dialogue to show itself again.
    _driver.Wait(2);
    EXPECT_FALSE(_driver.IsVisible("Dialogue"));
  }
}

TEST_F(HubWindows, KeysReachNothingBehindAPopupOrAnAdvert) {
  const auto pressKeys = [this] {
    const Vec3 before = Eye().Position();
    _driver.PressKey(EKey::W, 1);
    // Holding W must leave the eye within 0.1 of where it was.
    EXPECT_LT(Distance(Eye().Position(), before), 0.1f);
    _driver.PressKey(EKey::Escape);
    _driver.Wait(0.3f);
    EXPECT_EQ(Window(), MainMenu);
  };
  Tap({"LeagueReward"});
  pressKeys();
  Get<services::IAds>()->ShowRewarded({this, [] {}});
  pressKeys();
}

}  // namespace

}  // namespace ringfall::lobby
