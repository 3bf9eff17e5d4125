/*
 * Carries the state that takes the Survival bots from the waiting area through the flight to their
 * removal. Initialization comes first and subscribes to the countdown, the storage and the master;
 * StartFlight follows with the airplane; CustomUpdate then has work as long as the airdrop
 * controller exists. Two members mark the phase: _waitForStartFlighting tells whether the flight
 * is still to come, and _airdropController whether it is under way.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "core/lifecycle/updatable.h"
#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::services {
class INetworkEventSystem;
class INetworkProperties;
}  // namespace ringfall::services

namespace ringfall::game {

class BotSurvivalAirdropController;
class IAirplaneController;
class IBot;
class IBotManager;
class ICharactersStorage;
class IDropItemSpawner;
class IDropItemSyncManager;
class IGameRoundLandingAreaController;
class ISpawnPointProvidersContainer;

// Keeps the waiting area full, flies the bots to the island, and clears away the dead ones.
class IBotSurvivalController : public core::IUpdatable, public virtual IDisposable {
 public:
  // Before anything else waits for the end of the waiting countdown.
  virtual void Initialization() = 0;
  // The airplane must not be null, as its event is subscribed to at once.
  virtual void StartFlight(std::shared_ptr<IAirplaneController> airplane) = 0;
};

class BotSurvivalController final : public IBotSurvivalController, public Listener {
 public:
  // Seconds from a bot's death to its removal.
  static constexpr float ExitBotDealy = 2;
  // Metres above the dead bot.
  static constexpr float BackpackDropItemYOffset = 1.15f;

  using Inject = Needs<IGameRoundLandingAreaController, services::INetworkProperties,
                       ISpawnPointProvidersContainer, IBotManager, IDropItemSyncManager,
                       services::INetworkEventSystem, ICharactersStorage, IDropItemSpawner,
                       core::IKestrelAPI, core::IMainConfig>;
  BotSurvivalController(std::shared_ptr<IGameRoundLandingAreaController> landingAreaController,
                        std::shared_ptr<services::INetworkProperties> networkProperties,
                        std::shared_ptr<ISpawnPointProvidersContainer> spawnPointsContainer,
                        std::shared_ptr<IBotManager> botManager,
                        std::shared_ptr<IDropItemSyncManager> dropItemSyncManager,
                        std::shared_ptr<services::INetworkEventSystem> networkEventSystem,
                        std::shared_ptr<ICharactersStorage> charactersStorage,
                        std::shared_ptr<IDropItemSpawner> dropItemSpawner,
                        std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                        std::shared_ptr<core::IMainConfig> configsProvider);

  void Initialization() override;
  void StartFlight(std::shared_ptr<IAirplaneController> airplane) override;
  // Does nothing before the flight and after the airplane has left the jump area.
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void CharactersStorageOnAddPlayer();
  // Like its counterpart above, it is heard only until the countdown completes.
  void CharactersStorageOnRemovePlayer();
  void LangingComplete();
  // Told true and false as the airplane enters and leaves the area; false ends the airdrop for
  // good.
  void OnAirplaneCanJumpState(bool inAreaJump);
  void OnBotDie(const IBot& bot);
  Routine RemoveSoon(int botId);
  void DropBackpack(const IBot& bot);
  // Every client passes its bots to the airdrop check; only the new master goes on to correct
  // their number.
  void OnNetworkChangeMaster();
  // Negative when there are too many characters.
  int FreePlaces() const;
  void RemoveLeftovers();

  std::shared_ptr<IGameRoundLandingAreaController> _gameRoundLandingAreaController;
  std::shared_ptr<services::INetworkProperties> _networkProperties;
  std::shared_ptr<ISpawnPointProvidersContainer> _spawnPointsContainer;
  std::shared_ptr<IBotManager> _botManager;
  std::shared_ptr<IDropItemSyncManager> _dropItemSyncManager;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IDropItemSpawner> _dropItemSpawner;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  // Kept, because the limit is read again at each call of FreePlaces.
  std::shared_ptr<core::IMainConfig> _configsProvider;
  // Held after the airdrop controller is gone, so that Dispose can take back the subscription to
  // OnJumpArea. Null before StartFlight.
  std::shared_ptr<IAirplaneController> _airplane;
  // From the start of the flight until the airplane has left the drop area.
  std::shared_ptr<BotSurvivalAirdropController> _airdropController;
  // Set to false by StartFlight and never back, so one object serves one flight.
  bool _waitForStartFlighting = true;
};

}  // namespace ringfall::game
