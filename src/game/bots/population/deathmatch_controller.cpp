/*
 * Adjusts the number of bots until the characters match the configured limit. A player who comes
 * or goes moves it by one bot at most, while a change of master runs loops that settle the whole
 * difference at once. Each handler first asks whether the local player is the master, so the other
 * clients change nothing here.
 */
#include "game/bots/population/deathmatch_controller.h"

#include "game/bots/registry/bot_manager.h"
#include "game/characters/registry/characters_storage.h"
#include "game/modes/round/game_round.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

BotDeathmatchController::BotDeathmatchController(
    std::shared_ptr<ICharactersStorage> charactersStorage, std::shared_ptr<IBotManager> botManager,
    std::shared_ptr<services::INetworkProperties> networkProperties,
    std::shared_ptr<core::IMainConfig> configsProvider,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<services::INetworkEventSystem> networkEventSystem)
    : _charactersStorage(std::move(charactersStorage)),
      _botManager(std::move(botManager)),
      _networkProperties(std::move(networkProperties)),
      _gameRoundController(std::move(gameRoundController)),
      _networkEventSystem(std::move(networkEventSystem)),
      _maxCharactersCount(
          configsProvider->GetIntegerValue(core::EConfigProperty::MaxCharactersCountInDeathmatch)) {
  // Added here and not in Initialization, so a change of master is acted on from construction
  // until Dispose.
  _networkEventSystem->OnChangeMaster.Add(this, &BotDeathmatchController::OnNetworkChangeMaster);
}

void BotDeathmatchController::Initialization() {
  _charactersStorage->OnAddPlayer.Add(this, &BotDeathmatchController::CharactersStorageOnAddPlayer);
  _charactersStorage->OnRemovePlayer.Add(this,
                                         &BotDeathmatchController::CharactersStorageOnRemovePlayer);
}

void BotDeathmatchController::Dispose() {
  _networkEventSystem->OnChangeMaster.RemoveAll(this);
}

// With a limit of 8, six characters give 2, eight give 0 and nine give -1.
int BotDeathmatchController::FreePlaces() const {
  return _maxCharactersCount - _charactersStorage->CharactersCount();
}

void BotDeathmatchController::CharactersStorageOnAddPlayer() {
  // A room filled exactly to the limit has 0 free places and keeps its bots.
  if (_networkProperties->LocalPlayerIsMaster() && FreePlaces() < 0) {
    _botManager->RemoveRandomBot();
  }
}

void BotDeathmatchController::CharactersStorageOnRemovePlayer() {
  // Outside a round the place stays empty.
  if (_networkProperties->LocalPlayerIsMaster() && _gameRoundController->RoundInProgress() &&
      FreePlaces() > 0) {
    _botManager->CreateSpawnDetmatchBot(true);
  }
}

void BotDeathmatchController::OnNetworkChangeMaster() {
  if (!_networkProperties->LocalPlayerIsMaster()) {
    return;
  }
  // RemoveRandomBot does nothing without bots, so if the surplus were all players this loop would
  // never end without the second test.
  while (FreePlaces() < 0 && _botManager->BotsCount() > 0) {
    _botManager->RemoveRandomBot();
  }
  // Ends only because a new bot counts as a character in the storage.
  while (FreePlaces() > 0) {
    _botManager->CreateSpawnDetmatchBot(true);
  }
}

}  // namespace ringfall::game
