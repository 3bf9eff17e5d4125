#include "game/bots/sync/bot_sync_receiver.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/creation/bot_arming.h"
#include "game/bots/registry/bot_manager.h"
#include "game/bots/sync/bot_sync_sender.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/network/shot_lead.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/log.h"
#include "services/network/network_client.h"
#include "services/network/records/record_values.h"

namespace ringfall::game {

using namespace services;

namespace {

// Seconds by which a copy is put ahead of a report at most, and metres a second that it runs at
// most.
constexpr float kMaxLead = 1;
constexpr float kMaxSpeed = 5;

// The zero vector stands for no goal.
std::optional<Vec3> GoalOf(const Vec3& position) {
  return position == Vec3() ? std::nullopt : std::optional(position);
}

// A bot that comes back after its death is spared for a while, and blinks meanwhile: its copy does
// the same, so that a player who fights it sees, as the master does, that it cannot be hurt yet.
void Respawn(IBot& bot, const RelaySpawnBotData& spawn) {
  const bool comesBack = !bot.Model()->IsLive();
  const auto avatar = bot.ControllersContainer()->AvatarController();
  avatar->SetNavMeshAgentState(false);
  avatar->SetPosition(spawn.Position);
  bot.Spawn();
  if (comesBack) {
    bot.StartInvulnerability();
  }
  bot.Model()->SetHp(bot.Model()->MaxHp());
}

void BotDieEvent(IBot& bot, const RelayDieBotData& death) {
  bot.AvatarHittingController()->SetKillingShot(death.KillerId, death.ShotTime);
  bot.Model()->RaiseDieEvent(death.HitType, death.WeaponType, death.DamageType, death.KillerId,
                             death.WeaponId, death.AssistsId);
}

void BotStatisticEvent(IBot& bot, const RelayStatBotData& score) {
  bot.StatisticContainer()->SetKills(score.Kills);
  bot.StatisticContainer()->SetDeaths(score.Deaths);
  bot.StatisticContainer()->SetAssists(score.Assists);
}

void BotAirdropEvent(IBot& bot, const RelayAirdropBotData& airdrop) {
  bot.AiModel()->RaiseOnAirdrop(airdrop.StartPosition, airdrop.FinishPosition);
}

void BotChangeAiMoveState(IBot& bot, const RelayAiMoveBotData& move) {
  bot.AiModel()->SetCurrentAiMoveState(move.AiState, GoalOf(move.TargetPosition));
}

void BotChangeShotAvailable(IBot& bot, const RelayBoolBotData& available) {
  bot.AiModel()->SetShotAvaialble(available.Boolean);
}

}  // namespace

BotSyncReceiver::BotSyncReceiver(std::shared_ptr<IBotManager> botManager,
                                 std::shared_ptr<ICharactersStorage> charactersStorage,
                                 std::shared_ptr<INetworkEventSystem> networkEventSystem,
                                 std::shared_ptr<Rooms> networkRoomDataProvider,
                                 std::shared_ptr<IInventoryItemFactory> inventoryItemFactory,
                                 std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
                                 std::shared_ptr<core::IMainConfig> config)
    : _botManager(std::move(botManager)),
      _charactersStorage(std::move(charactersStorage)),
      _networkEventSystem(std::move(networkEventSystem)),
      _networkRoomDataProvider(std::move(networkRoomDataProvider)),
      _inventoryItemFactory(std::move(inventoryItemFactory)),
      _weaponDataProvider(std::move(weaponDataProvider)),
      _config(std::move(config)) {}

template <class Record, class Apply>
void BotSyncReceiver::HandleRecord(uint8_t code, Apply apply) {
  _eventHandlers[code] = {
      this, [this, apply](Content content) {
        const auto record = ReadRecord<Record>(content);
        if (const auto bot = record ? _botManager->GetBotById(record->Id) : nullptr) {
          apply(*bot, *record);
        }
      }};
}

void BotSyncReceiver::BindReceiveEvents() {
  using Code = ENetworkEvents;
  using Self = BotSyncReceiver;
  _networkEventSystem->OnReciveEvent.Add(this, &Self::OnReciveEvent);
  _eventHandlers[Code::BotList] = {this, &Self::BotListEvent};
  _eventHandlers[Code::AddBot] = {this, &Self::AddBotEvent};
  _eventHandlers[Code::RemoveBot] = {this, &Self::RemoveBotEvent};
  _eventHandlers[Code::BotsData] = {this, &Self::BotsData};
  HandleRecord<RelaySpawnBotData>(Code::BotSpawn, std::bind_front(&Self::BotSpawnEvent, this));
  HandleRecord<RelayDieBotData>(Code::BotDie, BotDieEvent);
  HandleRecord<RelayStatBotData>(Code::BotStatistic, BotStatisticEvent);
  HandleRecord<RelayAirdropBotData>(Code::BotAirdrop, BotAirdropEvent);
  HandleRecord<RelayAiMoveBotData>(Code::BotChangeMoveAiState, BotChangeAiMoveState);
  HandleRecord<RelayBoolBotData>(Code::BotChangeShotAvailable, BotChangeShotAvailable);
  HandleRecord<RelayAiAimBotData>(Code::BotChangeAimAiState,
                                  std::bind_front(&Self::BotChangeAiAimState, this));
  HandleRecord<RelayWeaponBotData>(Code::BotChangeWeapon,
                                   std::bind_front(&Self::BotChangeWeaponEvent, this));
}

void BotSyncReceiver::Dispose() {
  _networkEventSystem->OnReciveEvent.RemoveAll(this);
}

void BotSyncReceiver::OnReciveEvent(uint8_t eventId, Content content, int senderId) {
  const auto handler = _eventHandlers.find(eventId);
  if (handler != _eventHandlers.end() && senderId == _networkEventSystem->MasterId()) {
    handler->second(content);
  }
}

void BotSyncReceiver::BotListEvent(Content content) {
  if (const auto list = ReadRecords<RelayStartBotData>(content)) {
    for (const RelayStartBotData& state : *list) {
      if (const auto bot = CreateCopy(state.Id)) {
        CatchUp(*bot, state);
      }
    }
  }
}

void BotSyncReceiver::AddBotEvent(Content content) {
  if (const int* id = content.TryAs<int>()) {
    CreateCopy(*id);
  }
}

void BotSyncReceiver::RemoveBotEvent(Content content) {
  if (const int* id = content.TryAs<int>()) {
    _botManager->RemoveBot(*id);
    _stamps.erase(*id);
  }
}

void BotSyncReceiver::BotsData(Content content) {
  if (const auto updates = ReadRecords<RelayUpdateBotData>(content)) {
    for (const RelayUpdateBotData& update : *updates) {
      if (const auto bot = _botManager->GetBotById(update.Id)) {
        Follow(*bot, update);
      }
    }
  }
}

void BotSyncReceiver::BotSpawnEvent(IBot& bot, const RelaySpawnBotData& spawn) {
  Respawn(bot, spawn);
  const auto last = _stamps.find(spawn.Id);
  if (last == _stamps.end() || StampDifference(spawn.Stamp, last->second) > 0) {
    _stamps[spawn.Id] = spawn.Stamp;
  }
}

void BotSyncReceiver::BotChangeAiAimState(IBot& bot, const RelayAiAimBotData& aim) {
  bot.AiModel()->DecideAim(aim.AiState,
                           _charactersStorage->GetCharacterById(aim.TargetCharacterId).get());
}

// The fists have no ammunition, and no bot carries them.
void BotSyncReceiver::BotChangeWeaponEvent(IBot& bot, const RelayWeaponBotData& weapon) {
  const WeaponDataPtr data = _weaponDataProvider->FindWeaponDataById(weapon.WeaponId);
  if (!data || data->WeaponType == EWeaponType::Default) {
    Log::Warning("Warning. Skipped weapon {} of bot {}: it is no firearm of the table.",
                 weapon.WeaponId, bot.Id());
    return;
  }
  ArmBot(bot, *_inventoryItemFactory, data->WeaponName, IsDeathmatch() ? kEndlessRounds : 0);
}

std::shared_ptr<IBot> BotSyncReceiver::CreateCopy(int id) {
  if (id < IBot::kMinId || id > IBot::kMaxId || _botManager->GetBotById(id)) {
    return nullptr;
  }
  const EGameMode mode = _networkRoomDataProvider->GetGameMode();
  if ((mode != EGameMode::Deathmatch && mode != EGameMode::Survival) || !HasPlaceForCopy(mode)) {
    return nullptr;
  }
  return mode == EGameMode::Deathmatch ? _botManager->CreateSpawnDetmatchBot(id, false)
                                       : _botManager->CreateSpawnSurvivalBot(id, false);
}

// A master fills the room's places with bots, and leaves one at least to a player: more can only
// come from one that does not keep to the game, and each would cost this client a whole character.
bool BotSyncReceiver::HasPlaceForCopy(EGameMode mode) {
  using enum core::EConfigProperty;
  const int places =
      _config->GetIntegerValue(mode == EGameMode::Deathmatch ? MaxCharactersCountInDeathmatch
                                                             : MaxCharactersCountInSurvival);
  if (_botManager->BotsCount() < places) {
    return true;
  }
  if (!std::exchange(_isRefusalLogged, true)) {
    Log::Warning(
        "Warning. The master tells of more bots than the {} places of the room: no more "
        "are copied.",
        places);
  }
  return false;
}

// Position and hit points come with the next report, and aiming begins with the next decision.
void BotSyncReceiver::CatchUp(IBot& bot, const RelayStartBotData& state) {
  if (IsDeathmatch()) {
    BotChangeWeaponEvent(bot, {state.Id, state.WeaponId});
  }
  BotStatisticEvent(bot, {state.Id, state.Kills, state.Deaths, state.Assits});
  const auto ai = bot.AiModel();
  ai->SetShotAvaialble(state.ShotAvailable);
  ai->SetCurrentAiAimState(state.AimAimState,
                           _charactersStorage->GetCharacterById(state.TargetCharacterId).get());
  ai->SetCurrentAiMoveState(state.AimMoveState, GoalOf(state.TargetPosition));
}

// A report tells where the bot was at its stamp and how fast it went. The copy stands where a shot
// fired now finds the bot: further on by the report's age and by the shot's flight, and by a frame,
// since the copy goes on after this client's shots in each frame, and a shot meets it where the
// frame before showed it. A copy that stands gets to the bot's very place.
void BotSyncReceiver::Follow(IBot& bot, const RelayUpdateBotData& update) {
  const std::optional<float> age = SampleAge(update.Stamp, NetworkClient::ServerTime());
  if (update.Hp < 0 || !age) {
    Log::Warning("Warning. Skipped an impossible report of bot {}.", update.Id);
    return;
  }
  if (!bot.Model()->IsLive() || !IsFresh(update)) {
    return;
  }
  bot.Model()->SetHp(update.Hp);
  // A bot wears no armor: its hit points are all that stands between this client's player's hits
  // and its death.
  if (const auto local = _charactersStorage->GetLocalCharacter()) {
    bot.AvatarHittingController()->ForeseeDeath(local->Id(), update.Stamp, *age);
  }
  const Vec3 velocity = ClampLength(update.Velocity, kMaxSpeed);
  const float lead = *age + ShotTime(bot.Position()) + Time::Delta();
  const Vec3 goal = update.Position + velocity * std::min(lead, kMaxLead);
  const auto avatar = bot.ControllersContainer()->AvatarController();
  const float distance = Distance(bot.Position(), goal);
  if (distance >= kTeleportDistance) {
    avatar->SetPosition(goal);
  }
  if (velocity != Vec3(0) || distance > 0) {
    avatar->SetIntepolatePosition(goal, CatchUpSpeed(velocity), velocity);
  } else {
    avatar->SetIntepolatePosition(std::nullopt, 0);
  }
}

bool BotSyncReceiver::IsFresh(const RelayUpdateBotData& update) {
  const auto last = _stamps.find(update.Id);
  if (last != _stamps.end() && StampDifference(update.Stamp, last->second) <= 0) {
    return false;
  }
  _stamps[update.Id] = update.Stamp;
  return true;
}

bool BotSyncReceiver::IsDeathmatch() const {
  return _networkRoomDataProvider->GetGameMode() == EGameMode::Deathmatch;
}

}  // namespace ringfall::game
