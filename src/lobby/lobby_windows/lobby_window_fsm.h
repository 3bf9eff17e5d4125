#pragma once

#include "core/state_machines/fsm_controller.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::lobby {

// Decides which windows of the menu lobby are open. It reports every request that it accepts, also
// one for the current window.
class LobbyWindowFsm final : public ILobbyWindowFsm, public Listener {
 public:
  using Inject = Needs<ILobbyWindowRegistry>;
  explicit LobbyWindowFsm(const std::shared_ptr<ILobbyWindowRegistry>& windowController)
      : _windowController(windowController) {}

  ELobbyWindowType CurrentState() const override { return _fsm.GetCurrentState(); }
  // Shows and closes nothing.
  void Initialize(ELobbyWindowType windowType) override;
  void Advance(ELobbyWindowType windowType) override;
  void Dispose() override { OnChangeWindow.Clear(); }

 private:
  void Allow(ELobbyWindowType from, std::initializer_list<ELobbyWindowType> targets);
  void Open(ELobbyWindowType target);

  // The registry owns the windows, and they own this machine.
  std::weak_ptr<ILobbyWindowRegistry> _windowController;
  core::FsmController<ELobbyWindowType> _fsm;
};

}  // namespace ringfall::lobby
