/*
 * Ties the population of a Deathmatch room to three events: a player added, a player removed and a
 * change of master. The constructor subscribes to the last, Initialization to the other two, so
 * arrivals and departures have no effect until it is called. The handlers compare the storage's
 * count with the limit and then create or remove bots through the manager.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::services {
class INetworkEventSystem;
class INetworkProperties;
}  // namespace ringfall::services

namespace ringfall::game {

class IBotManager;
class ICharactersStorage;
class IGameRoundController;

// Keeps a Deathmatch room at its full size as people come and go. Only the master acts.
class IBotDeathmatchController : public virtual IDisposable {
 public:
  virtual void Initialization() = 0;
};

class BotDeathmatchController final : public IBotDeathmatchController, public Listener {
 public:
  using Inject = Needs<ICharactersStorage, IBotManager, services::INetworkProperties,
                       core::IMainConfig, IGameRoundController, services::INetworkEventSystem>;
  BotDeathmatchController(std::shared_ptr<ICharactersStorage> charactersStorage,
                          std::shared_ptr<IBotManager> botManager,
                          std::shared_ptr<services::INetworkProperties> networkProperties,
                          std::shared_ptr<core::IMainConfig> configsProvider,
                          std::shared_ptr<IGameRoundController> gameRoundController,
                          std::shared_ptr<services::INetworkEventSystem> networkEventSystem);

  void Initialization() override;
  void Dispose() override;

 private:
  // Negative when there are too many characters.
  int FreePlaces() const;
  void CharactersStorageOnAddPlayer();
  void CharactersStorageOnRemovePlayer();
  // Acts on the whole difference and not on a single place, so it also makes up for changes that
  // the former master left undone.
  void OnNetworkChangeMaster();

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IBotManager> _botManager;
  std::shared_ptr<services::INetworkProperties> _networkProperties;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  // Read once in the constructor, so a later change of the setting does not reach this object.
  int _maxCharactersCount;
};

}  // namespace ringfall::game
