/*
 * Declares the state machine behind a match's windows. `Initialize` has to come before the first
 * `Advance`, since it supplies both the allowed moves and the starting window. The current state
 * lives in `_fsm`, while the visible effects go to the window and input controllers.
 */
#pragma once

#include "core/state_machines/fsm_controller.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {
class IInputController;
}

namespace ringfall::lobby {

// Decides which window of a match is open, and with it whether the cursor and the controls are
// free.
class GameWindowFsm final : public game::IGameWindowFsm, public Listener {
 public:
  using Inject = Needs<game::IGameWindows, game::IInputController>;
  GameWindowFsm(const std::shared_ptr<game::IGameWindows>& windowController,
                std::shared_ptr<game::IInputController> inputController)
      : _windowController(windowController), _inputController(std::move(inputController)) {}

  game::EGameWindowType CurrentState() const override { return _fsm.GetCurrentState(); }
  void Initialize(game::EGameWindowType windowType) override;
  void Advance(game::EGameWindowType windowType) override;
  // Drops every listener of `OnChangeWindow`, whoever added it.
  void Dispose() override { OnChangeWindow.Clear(); }

 private:
  // Registers one-way moves: a way back needs an entry of its own.
  void Allow(game::EGameWindowType from, std::initializer_list<game::EGameWindowType> targets);
  void Move(game::EGameWindowType from, game::EGameWindowType to);

  // Held weakly, so this object does not keep the windows alive. `Move` takes a strong reference
  // for as long as it runs.
  std::weak_ptr<game::IGameWindows> _windowController;
  std::shared_ptr<game::IInputController> _inputController;
  core::FsmController<game::EGameWindowType> _fsm;
};

}  // namespace ringfall::lobby
