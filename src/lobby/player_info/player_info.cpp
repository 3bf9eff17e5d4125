/*
 * Feeds the nickname and rating panel from the shared profile. A profile change runs
 * `FollowProfile`, which updates both texts and the network nickname. A language change only asks
 * the view to write its rating again.
 */
#include "lobby/player_info/player_info.h"

#include "core/profile/shared_data.h"
#include "services/network/connection/connector.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

LobbyPlayerInfoController::LobbyPlayerInfoController(
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<services::INetworkConnector> networkConnector)
    : _sharedData(std::move(sharedData)),
      _translator(std::move(translator)),
      _networkConnector(std::move(networkConnector)) {
  _sharedData->OnChange.Add(this, &LobbyPlayerInfoController::FollowProfile);
  // Carries no number, because the view remembers the last rating it was given.
  _translator->OnLanguageChange.Add(this, [this] { _binder->InvokeEvent(LogicUnit::Retranslate); });
}

void LobbyPlayerInfoController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  // The view needs the translator before it can write a rating, so it is sent as soon as there is
  // a binder.
  _binder->InvokeEvent(LogicUnit::SetTranslator, _translator);
}

// Changes the panel only. The network name is set separately in `FollowProfile`.
void LobbyPlayerInfoController::SetNickname(const std::string& nickname) {
  _binder->InvokeEvent(LogicUnit::SetNickname, nickname);
}

void LobbyPlayerInfoController::SetDanger(int danger) {
  _binder->InvokeEvent(LogicUnit::SetDanger, danger);
}

void LobbyPlayerInfoController::Dispose() {
  // Both events belong to shared objects, so the handlers are taken off here by their owner,
  // `this`.
  _sharedData->OnChange.RemoveAll(this);
  _translator->OnLanguageChange.RemoveAll(this);
}

void LobbyPlayerInfoController::FollowProfile() {
  SetNickname(_sharedData->PlayerNickname);
  _networkConnector->SetNickname(_sharedData->PlayerNickname);
  // The panel gets the public rating. The internal one is not sent to it.
  SetDanger(_sharedData->PlayerDangerPublic);
}

}  // namespace ringfall::lobby
