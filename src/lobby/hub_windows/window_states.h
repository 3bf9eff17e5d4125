/*
 * Defines the common base of the hub's window states and the simpler states themselves. Initialize
 * gives a state its machine and lets it subscribe to its window. From then on a window's result
 * becomes a switch of the machine, and the machine's OnEnter and OnExit show and close the window.
 * A window thus does not change the state itself; it reports, and the state asks the machine.
 */
#pragma once

#include "game/hud/input/input_controller.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "lobby/hub_windows/base_window_fsm.h"
#include "lobby/hub_windows/base_windows.h"

namespace ringfall::lobby {

// Base of the hub's states.
class HubState : public IBaseWindowState, public Listener {
 public:
  // The machine is stored before subscribing, because a result that arrives during the
  // subscription would already need it for Switch.
  void Initialize(Handle<core::IControllerFSM<EBaseWindowType>> controllerFSM) override {
    _controllerFSM = std::move(controllerFSM);
    ListenToWindow();
  }

 protected:
  // Runs once per Initialize, whether or not the state is ever entered. A subscription made here
  // is therefore live while other states are current, which lets a window ask to be opened.
  virtual void ListenToWindow() {}
  void Switch(EBaseWindowType state) const { _controllerFSM->Switch(state); }

  // A free cursor and locked controls, or the reverse.
  static void SetMenuMode(game::IInputController& input, bool isInMenu) {
    input.SetCursorLockState(!isInMenu);
    input.SetInputLockState(isInMenu);
  }

 private:
  Handle<core::IControllerFSM<EBaseWindowType>> _controllerFSM;
};

// Free walking. The other states undo their own changes as they are left.
class MainMenuState final : public HubState {
 public:
  void OnEnter(EBaseWindowType) override {}
  void OnExit(EBaseWindowType) override {}
};

class GeneralState final : public HubState {
 public:
  using Inject = Needs<IBaseWindowsController>;
  explicit GeneralState(std::shared_ptr<IBaseWindowsController> window)
      : _window(std::move(window)) {}

  void OnEnter(EBaseWindowType) override { _window->Show(); }
  void OnExit(EBaseWindowType) override { _window->Close(); }

 private:
  std::shared_ptr<IBaseWindowsController> _window;
};

// The player can walk on with the inventory open.
class InventoryWindowState final : public HubState {
 public:
  using Inject = Needs<game::IInventoryWindow>;
  explicit InventoryWindowState(std::shared_ptr<game::IInventoryWindow> window)
      : _window(std::move(window)) {}

  void OnEnter(EBaseWindowType) override { _window->Show(); }
  void OnExit(EBaseWindowType) override { _window->Close(); }

 private:
  void ListenToWindow() override {
    _window->SubscribeWindowResult({this, &InventoryWindowState::Follow});
  }

  // OnOpen usually arrives while another state is current and brings the machine here, where
  // OnEnter shows the window. Any other result goes back to free walking.
  void Follow(game::EInventoryWindowResult result) {
    using enum EBaseWindowType;
    Switch(result == game::EInventoryWindowResult::OnOpen ? InventoryWindow : MainMenu);
  }

  std::shared_ptr<game::IInventoryWindow> _window;
};

// One of the five settings windows, whose own state is `kOwn`.
template <class Window, EBaseWindowType kOwn>
class SettingsState final : public HubState {
 public:
  using Inject = Needs<Window, game::IInputController>;
  SettingsState(std::shared_ptr<Window> window, std::shared_ptr<game::IInputController> input)
      : _window(std::move(window)), _input(std::move(input)) {}

  void OnEnter(EBaseWindowType) override {
    SetMenuMode(*_input, true);
    _window->Show();
  }

  // Undoes OnEnter. Going from one settings window to another ends in menu mode only if the old
  // state exits before the new one enters, since this call frees the controls that entry locks.
  void OnExit(EBaseWindowType) override {
    SetMenuMode(*_input, false);
    _window->Close();
  }

 private:
  using Result = typename Window::WindowResult;

  void ListenToWindow() override { _window->SubscribeWindowResult({this, &SettingsState::Follow}); }

  void Follow(Result result) {
    using enum EBaseWindowType;
    // For the language window, OnOpen leads to SettingsLanguage, OnClose to MainMenu, and any
    // other result back to SettingsGeneral.
    Switch(result == Result::OnOpen    ? kOwn
           : result == Result::OnClose ? MainMenu
                                       : SettingsGeneral);
  }

  std::shared_ptr<Window> _window;
  std::shared_ptr<game::IInputController> _input;
};

}  // namespace ringfall::lobby
