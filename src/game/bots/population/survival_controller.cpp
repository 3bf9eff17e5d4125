/*
 * Runs the bots of a Survival match through its phases. During the countdown the master trades a
 * bot for each player who comes or goes; LangingComplete ends that trade, hides the bots and
 * starts listening for their deaths. StartFlight hands them to an airdrop controller, which
 * CustomUpdate drives until the airplane leaves the jump area. A bot that dies drops its items and
 * is removed after a delay. A change of master is handled in every phase, by filling up the room
 * before the flight and by clearing leftovers after its start.
 */
#include "game/bots/population/survival_controller.h"

#include "core/lifecycle/kestrel_api.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/population/airdrop_controller.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/inventory/inventory.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/spawn_point_providers_container.h"
#include "kestrel/support/text.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

BotSurvivalController::BotSurvivalController(
    std::shared_ptr<IGameRoundLandingAreaController> landingAreaController,
    std::shared_ptr<services::INetworkProperties> networkProperties,
    std::shared_ptr<ISpawnPointProvidersContainer> spawnPointsContainer,
    std::shared_ptr<IBotManager> botManager,
    std::shared_ptr<IDropItemSyncManager> dropItemSyncManager,
    std::shared_ptr<services::INetworkEventSystem> networkEventSystem,
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<IDropItemSpawner> dropItemSpawner,
    std::shared_ptr<core::IKestrelAPI> kestrelAPI,
    std::shared_ptr<core::IMainConfig> configsProvider)
    : _gameRoundLandingAreaController(std::move(landingAreaController)),
      _networkProperties(std::move(networkProperties)),
      _spawnPointsContainer(std::move(spawnPointsContainer)),
      _botManager(std::move(botManager)),
      _dropItemSyncManager(std::move(dropItemSyncManager)),
      _networkEventSystem(std::move(networkEventSystem)),
      _charactersStorage(std::move(charactersStorage)),
      _dropItemSpawner(std::move(dropItemSpawner)),
      _kestrelAPI(std::move(kestrelAPI)),
      _configsProvider(std::move(configsProvider)) {}

void BotSurvivalController::Initialization() {
  using Self = BotSurvivalController;
  // LangingComplete later takes back the two storage subscriptions below, while the one for the
  // master lasts until Dispose.
  _gameRoundLandingAreaController->AddOnComplete({this, &Self::LangingComplete});
  _charactersStorage->OnAddPlayer.Add(this, &Self::CharactersStorageOnAddPlayer);
  _charactersStorage->OnRemovePlayer.Add(this, &Self::CharactersStorageOnRemovePlayer);
  _networkEventSystem->OnChangeMaster.Add(this, &Self::OnNetworkChangeMaster);
}

void BotSurvivalController::StartFlight(std::shared_ptr<IAirplaneController> airplane) {
  _airplane = std::move(airplane);
  _airplane->OnJumpArea.Add(this, &BotSurvivalController::OnAirplaneCanJumpState);
  // From here on a new master no longer fills free places but clears leftovers.
  _waitForStartFlighting = false;
  // GetBots returns a copy of the list, so the airdrop controller is given the bots that exist at
  // this moment.
  _airdropController = std::make_shared<BotSurvivalAirdropController>(
      _airplane, *_spawnPointsContainer->SpawnPointProviderPlayer(), _botManager->GetBots());
}

void BotSurvivalController::CustomUpdate(float deltaTime) {
  if (_airdropController) {
    _airdropController->Update(deltaTime);
  }
}

void BotSurvivalController::Dispose() {
  if (_airdropController) {
    _airdropController->Dispose();
  }
  // Null when the match is torn down before StartFlight.
  if (_airplane) {
    _airplane->OnJumpArea.RemoveAll(this);
  }
  _networkEventSystem->OnChangeMaster.RemoveAll(this);
}

void BotSurvivalController::CharactersStorageOnAddPlayer() {
  // No look at FreePlaces, unlike in Deathmatch: each arrival takes one bot away even if the room
  // has places left, and each departure brings one in.
  if (_networkProperties->LocalPlayerIsMaster()) {
    _botManager->RemoveRandomBot();
  }
}

void BotSurvivalController::CharactersStorageOnRemovePlayer() {
  if (_networkProperties->LocalPlayerIsMaster()) {
    _botManager->CreateSpawnSurvivalBot();
  }
}

void BotSurvivalController::LangingComplete() {
  // The countdown is over: from now on a player who leaves is not replaced, and one who is added
  // displaces no bot.
  _charactersStorage->OnAddPlayer.RemoveAll(this);
  _charactersStorage->OnRemovePlayer.RemoveAll(this);
  for (const Handle<IBot> bot : _botManager->GetBots()) {
    // RemoveLeftovers relies on this: a bot that is still hidden once the airplane has gone counts
    // as never sent out.
    bot->ControllersContainer()->AvatarController()->SetVisible(false);
    // The lambda holds its own copy of the handle, because the loop variable is gone by the time
    // the bot dies. Bots created after this loop get no such handler.
    bot->OnDie.Add(this, [this, bot] { OnBotDie(*bot); });
  }
}

void BotSurvivalController::OnAirplaneCanJumpState(bool inAreaJump) {
  if (!_airdropController) {
    return;
  }
  // The closing state is passed on before the controller is let go, so it still hears that jumping
  // has ended. The null pointer then stops CustomUpdate, makes later jump events return early and
  // tells RemoveLeftovers that the flight is over.
  _airdropController->SetAirplaneCanJumpState(inAreaJump);
  if (!inAreaJump) {
    _airdropController = nullptr;
  }
}

void BotSurvivalController::OnBotDie(const IBot& bot) {
  // Only the client for which the bot is local goes on, so the others neither drop a second
  // backpack nor start a removal.
  if (bot.IsLocal()) {
    // Takes the id and not the bot, which may be destroyed during the wait; RemoveBot does nothing
    // for an id that is no longer listed.
    _kestrelAPI->StartCoroutineDelegate(RemoveSoon(bot.Id()));
    DropBackpack(bot);
  }
}

Routine BotSurvivalController::RemoveSoon(int botId) {
  co_await Seconds(ExitBotDealy);
  _botManager->RemoveBot(botId);
}

// All the items go into one backpack as a single text: items that serialize to "a" and "b" become
// "a#b". An empty inventory leaves no backpack.
void BotSurvivalController::DropBackpack(const IBot& bot) {
  std::vector<std::string> items;
  for (const auto& item : bot.Inventory()->GetAllIInventoryItemData()) {
    items.push_back(item->Serialize());
  }
  if (!items.empty()) {
    const Vec3 position = bot.Position() + kUp * BackpackDropItemYOffset;
    _dropItemSyncManager->SendCreateItem(
        *_dropItemSpawner->CreateAndSpawnDropItem(position, Join(items, "#")));
  }
}

void BotSurvivalController::OnNetworkChangeMaster() {
  if (_airdropController) {
    // Before the test for the master, so it happens on every client that still has a flight under
    // way.
    _airdropController->CheckLocalBots();
  }
  if (!_networkProperties->LocalPlayerIsMaster()) {
    return;
  }
  // The count of bots is tested too, since removing from an empty list does nothing and a surplus
  // made up of players would keep the loop going for ever.
  while (FreePlaces() < 0 && _botManager->BotsCount() > 0) {
    _botManager->RemoveRandomBot();
  }
  if (!_waitForStartFlighting) {
    RemoveLeftovers();
    return;
  }
  // Needs each new bot to be counted by the storage, or it would not end.
  while (FreePlaces() > 0) {
    _botManager->CreateSpawnSurvivalBot();
  }
}

// Negative for a surplus: a limit of 20 and 22 characters give -2, and a new master then removes
// two bots if there are as many.
int BotSurvivalController::FreePlaces() const {
  return _configsProvider->GetIntegerValue(core::EConfigProperty::MaxCharactersCountInSurvival) -
         _charactersStorage->CharactersCount();
}

// The dead; and, once the airplane has gone, the bots that a failing master never sent out of it,
// which nobody could see or kill.
void BotSurvivalController::RemoveLeftovers() {
  for (const auto& player : _charactersStorage->GetPlayers()) {
    if (!player->Model()->IsLive()) {
      _charactersStorage->RemoveCharacter(player);
    }
  }
  // GetBots returns a copy, so removing bots inside the loop does not disturb it.
  for (const auto& bot : _botManager->GetBots()) {
    // While the airdrop controller exists, a hidden bot may still be waiting for its jump and is
    // kept; only a dead one goes.
    if (!bot->Model()->IsLive() || (!_airdropController && !bot->Model()->IsVisible())) {
      _botManager->RemoveBot(bot->Id());
    }
  }
}

}  // namespace ringfall::game
