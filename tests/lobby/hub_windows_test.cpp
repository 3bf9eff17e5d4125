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
  _driver.WaitUntil([this] { return _driver.IsPressable("MainMenu/Battle"); }, "the connection",
                    30);
}

}  // namespace

}  // namespace ringfall::lobby
