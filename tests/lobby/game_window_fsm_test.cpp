/*
 * Drives the match window state machine over fake windows and a real input controller, checking
 * which windows are open and whether input is locked. A request goes through Advance, the machine
 * opens and closes windows in the registry, and the fakes show the result. The lock is followed
 * through a subscription made before the machine is initialized.
 */
#include "lobby/match_windows/game_window_fsm.h"

#include "core/windows/window_controller.h"
#include "game/hud/input/input_controller.h"
#include "testing/engine_test.h"
#include "testing/fake_windows.h"

namespace ringfall::lobby {
namespace {

using game::EGameWindowType;
using enum game::EGameWindowType;
using Windows = std::vector<EGameWindowType>;

// Gives each logic unit an empty listener, so the input controller can be bound without a real
// HUD.
struct DeafView final : core::IView<game::EInputLogicUnit>, Listener {
  void BinderInitialize(core::BinderRef<game::EInputLogicUnit> binder) override {
    for (const auto unit : EnumValues<game::EInputLogicUnit>()) {
      binder->AddListenerObject(unit, this, [] {});
    }
  }
};

class GameWindowFsmTest : public EngineTest {
 protected:
  GameWindowFsmTest() {
    core::BinderExtension::Bind(_input, _view);
    _input->SubscribeChangeLockState({this, [this](bool isLocked) { _isInputLocked = isLocked; }});
    _fsm.Initialize(NothingWindow);
  }

  Windows OpenAfter(const Windows& requests) {
    for (const auto type : requests) {
      _fsm.Advance(type);
    }
    return _windows.Open();
  }

  // Members are built in this order: the fakes and the machine both take the registry, so it has
  // to come before them.
  DeafView _view;
  std::shared_ptr<game::InputController> _input = std::make_shared<game::InputController>();
  std::shared_ptr<game::IGameWindows> _registry =
      std::make_shared<core::WindowControllerAdvanced<EGameWindowType>>();
  FakeWindows<EGameWindowType> _windows{*_registry};
  GameWindowFsm _fsm{_registry, _input};
  bool _isInputLocked = false;
};

TEST_F(GameWindowFsmTest, TheEndOfAMatchCanFollowEveryWindow) {
  for (const auto type : EnumValues<EGameWindowType>()) {
    // SettingsControls is entered from SettingsGeneral; the other windows are requested straight
    // from NothingWindow.
    const auto before = type == SettingsControls ? SettingsGeneral : NothingWindow;
    EXPECT_EQ(OpenAfter({before, type, BattleResultsWindow}), Windows{BattleResultsWindow});
    EXPECT_TRUE(_isInputLocked);
    EXPECT_EQ(OpenAfter({NothingWindow}), Windows{NothingWindow});
    EXPECT_FALSE(_isInputLocked);
  }
}

TEST_F(GameWindowFsmTest, TheBackpackLeavesTheControlsAloneAndOpensOverTheInventory) {
  EXPECT_EQ(OpenAfter({TakeBackpackWindow}), Windows{TakeBackpackWindow});
  EXPECT_FALSE(_isInputLocked);
  EXPECT_EQ(OpenAfter({FullScreenMap, TakeBackpackWindow}), Windows{TakeBackpackWindow});
  // The map locked the input and the backpack does not release it, just as it did not lock it when
  // opened from nothing above.
  EXPECT_TRUE(_isInputLocked);
  EXPECT_EQ(OpenAfter({InventoryWindow, TakeBackpackWindow}),
            (Windows{InventoryWindow, TakeBackpackWindow}));
}

TEST_F(GameWindowFsmTest, ARefusedRequestChangesNothing) {
  _fsm.Advance(BattleResultsWindow);
  EXPECT_THROWS_TEXT(_fsm.Advance(SettingsGeneral), "BattleResultsWindow->SettingsGeneral");
  // An empty request list advances nothing and just reads the open windows.
  EXPECT_EQ(OpenAfter({}), Windows{BattleResultsWindow});
}

}  // namespace
}  // namespace ringfall::lobby
