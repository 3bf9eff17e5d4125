/*
 * Drives the room creation window: it keeps the chosen mode, hands the typed name and that mode to
 * the owner's handler, and follows the lobby state. Button presses arrive from the view through
 * the binder, and changes to the controls go back the same way. A language change is passed on as
 * an event, because the view builds the translated text itself.
 */
#include "lobby/room_creator/room_creator.h"

#include "core/audio/click.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

using enum ERoomCreatorLogicUnit;

RoomCreatorController::RoomCreatorController(
    std::shared_ptr<ILobbyStateController> stateController,
    std::shared_ptr<core::IAudioController> audioController,
    std::shared_ptr<ILobbyWindowFsm> windowFsm, std::shared_ptr<services::ITranslator> translator)
    : _stateController(std::move(stateController)),
      _audioController(std::move(audioController)),
      _windowFsm(std::move(windowFsm)),
      _translator(std::move(translator)) {
  // The binder is read when the event fires, so it must be set before the first language change.
  _translator->OnLanguageChange.Add(this, [this] { _binder->InvokeEvent(Retranslate); });
}

void RoomCreatorController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->InvokeEvent(SetTranslator, _translator);
  _binder->AddListenerObject(CreateRoomButtonPressed, this, &RoomCreatorController::Create);
  _binder->AddListenerObject(CloseButtonPressed, this, &RoomCreatorController::GoBack);
  _binder->AddListenerObject(DeathmatchButtonPressed, this,
                             [this] { ChooseMode(EGameMode::Deathmatch); });
  _binder->AddListenerObject(SurvivalButtonPressed, this,
                             [this] { ChooseMode(EGameMode::Survival); });
  _stateController->Subscribe({this, &RoomCreatorController::FollowLobbyState});
}

void RoomCreatorController::Show() {
  _binder->InvokeEvent(ShowWindow);
  MarkChosenMode();
}

void RoomCreatorController::Dispose() {
  // The translator is shared and may outlive this controller, while the callback added in the
  // constructor captures this.
  _translator->OnLanguageChange.RemoveAll(this);
}

void RoomCreatorController::Create(const std::string& roomName) {
  _onCreateRoom(roomName, _gameMode);
  core::PlayClick(*_audioController);
}

void RoomCreatorController::ChooseMode(EGameMode gameMode) {
  core::PlayClick(*_audioController);
  _gameMode = gameMode;
  _binder->InvokeEvent(SetCurrentModeText, EnumName(gameMode));
  MarkChosenMode();
}

// Disables the chosen mode's button and enables the other. With Survival chosen, Deathmatch gets
// true and Survival gets false.
void RoomCreatorController::MarkChosenMode() {
  _binder->InvokeEvent(DeathmatchButtonSetState, _gameMode != EGameMode::Deathmatch);
  _binder->InvokeEvent(SurvivalButtonSetState, _gameMode != EGameMode::Survival);
}

void RoomCreatorController::GoBack() {
  core::PlayClick(*_audioController);
  // No CloseWindow is sent here: the switch is left to the window state machine.
  _windowFsm->Advance(ELobbyWindowType::RoomSelectorWindow);
}

void RoomCreatorController::FollowLobbyState(ELobbyState state) {
  // The close button is not in this list, so the lobby state does not stop the player from
  // leaving.
  for (const LogicUnit control : {CreateRoomButtonSetState, InputFieldSetState,
                                  DeathmatchButtonSetState, SurvivalButtonSetState}) {
    _binder->InvokeEvent(control, state == ELobbyState::Normal);
  }
}

}  // namespace ringfall::lobby
