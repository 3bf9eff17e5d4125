/*
 * Declares the controller of the room creation window, its interface and its events. The owner
 * sets a handler with SetOnCreateRoom, then shows and closes the window; the handler runs when the
 * player presses the create button. The controller listens to the translator from its constructor
 * on, so Dispose belongs at the end of its life.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_state.h"
#include "lobby/lobby_windows/lobby_window_type.h"
#include "services/network/game_mode.h"

namespace ringfall::core {
class IAudioController;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::lobby {

// CreateRoomButtonPressed carries the typed name, SetCurrentModeText the mode's enum name,
// SetTranslator the shared translator, and the events ending in SetState a bool that says whether
// the control can be used. The others carry nothing.
KESTREL_ENUM(ERoomCreatorLogicUnit, CreateRoomButtonPressed, CloseButtonPressed, SetCurrentModeText,
             CreateRoomButtonSetState, InputFieldSetState, DeathmatchButtonSetState,
             SurvivalButtonSetState, ShowWindow, CloseWindow, DeathmatchButtonPressed,
             SurvivalButtonPressed, SetTranslator, Retranslate);

// The window in which the player names a room and picks its mode.
class IRoomCreatorController : public core::ILogic<ERoomCreatorLogicUnit>,
                               public core::IWindow,
                               public virtual IDisposable {
 public:
  // Takes the name as it was typed.
  using CreateHandler = Delegate<const std::string&, EGameMode>;

  // One handler is kept, and a later call replaces it. Set it before the create button can be
  // pressed.
  virtual void SetOnCreateRoom(CreateHandler callback) = 0;
};

class RoomCreatorController final : public IRoomCreatorController, public Listener {
 public:
  using Inject =
      Needs<ILobbyStateController, core::IAudioController, ILobbyWindowFsm, services::ITranslator>;
  RoomCreatorController(std::shared_ptr<ILobbyStateController> stateController,
                        std::shared_ptr<core::IAudioController> audioController,
                        std::shared_ptr<ILobbyWindowFsm> windowFsm,
                        std::shared_ptr<services::ITranslator> translator);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetOnCreateRoom(CreateHandler callback) override { _onCreateRoom = std::move(callback); }
  void Show() override;
  void Close() override { _binder->InvokeEvent(LogicUnit::CloseWindow); }
  void Dispose() override;

 private:
  void Create(const std::string& roomName);
  void ChooseMode(EGameMode gameMode);
  void MarkChosenMode();
  void GoBack();
  void FollowLobbyState(ELobbyState state);

  std::shared_ptr<ILobbyStateController> _stateController;
  std::shared_ptr<core::IAudioController> _audioController;
  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  std::shared_ptr<services::ITranslator> _translator;
  // A room can be created without picking a mode first: it is then a Deathmatch room.
  EGameMode _gameMode = EGameMode::Deathmatch;
  CreateHandler _onCreateRoom;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
