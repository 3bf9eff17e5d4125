/*
 * Turns what the bots do into network events for the rest of the room. One path is driven by
 * events: when a bot is added, listeners are attached to it, and from then on each of them packs a
 * record and hands it to Report, which drops it if the bot is not local. The other path runs from
 * CustomUpdate, which streams positions, hit points and velocities in timed rounds and, between
 * them, for bots whose motion changed. A new player gets a full description of the bots instead,
 * since the earlier events passed before he came.
 */
#include "game/bots/sync/bot_sync_sender.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/bot.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "services/network/network_client.h"
#include "services/network/records/bot_records.h"
#include "services/network/records/record_values.h"

namespace ringfall::game {

using namespace services;

namespace {

using Code = ENetworkEvents;

// No character goes out as -1.
int IdOf(const ICharacter* character) {
  return character ? character->Id() : -1;
}

RelayStartBotData Describe(const IBot& bot) {
  const auto score = bot.StatisticContainer();
  const auto ai = bot.AiModel();
  const auto weapon = bot.WeaponsContainer()->CurrentWeapon();
  return {.Id = bot.Id(),
          .Kills = score->Kills(),
          .Deaths = score->Deaths(),
          .Assits = score->Assists(),
          .ShotAvailable = ai->ShotAvaialble(),
          .TargetCharacterId = IdOf(ai->TargetCharacter()),
          .WeaponId = weapon ? weapon->WeaponData()->Id : 0,
          .Position = bot.Position(),
          .TargetPosition = ai->TargetPosition().value_or(Vec3()),
          .AimMoveState = ai->CurrentAiMoveState(),
          .AimAimState = ai->CurrentAiAimState()};
}

}  // namespace

BotSyncSender::BotSyncSender(std::shared_ptr<IBotManager> botManager,
                             std::shared_ptr<ICharactersStorage> charactersStorage,
                             std::shared_ptr<INetworkEventSystem> networkEventSystem)
    : _botManager(std::move(botManager)),
      _charactersStorage(std::move(charactersStorage)),
      _networkEventSystem(std::move(networkEventSystem)) {}

// OnAddCharacter is the one place that attaches listeners to a bot, so a bot stored before this
// call would appear in the timed rounds but announce no spawn, death or decision.
void BotSyncSender::BindSendEvents() {
  _networkEventSystem->OnPlayerConnected.Add(this, &BotSyncSender::OnPlayerConnected);
  _networkEventSystem->OnChangeMaster.Add(this, &BotSyncSender::OnChangeMaster);
  _charactersStorage->OnAddCharacter.Add(this, &BotSyncSender::OnAddCharacter);
  _charactersStorage->OnRemoveCharacter.Add(this, &BotSyncSender::OnRemoveCharacter);
}

void BotSyncSender::CustomUpdate(float deltaTime) {
  if (!HasBotsToReport()) {
    return;
  }
  // The timer starts at 0, so the first update with bots is a round. It is then set anew, not
  // topped up: with frames of 0.06 s it goes 0.15, 0.09, 0.03, -0.03, and the rounds come 0.18 s
  // apart.
  const bool isRound = (_syncBotDataTimer -= deltaTime) <= 0;
  if (isRound) {
    _syncBotDataTimer = SyncBotDataDelay;
  }
  SendBotsData(!isRound);
}

void BotSyncSender::Dispose() {
  _networkEventSystem->OnPlayerConnected.RemoveAll(this);
  _networkEventSystem->OnChangeMaster.RemoveAll(this);
  _charactersStorage->OnAddCharacter.RemoveAll(this);
  _charactersStorage->OnRemoveCharacter.RemoveAll(this);
}

void BotSyncSender::OnPlayerConnected() {
  if (!HasBotsToReport()) {
    return;
  }
  std::vector<RelayStartBotData> list;
  for (const auto& bot : _botManager->GetBots()) {
    list.push_back(Describe(*bot));
  }
  // This goes to all the others, so players who were already in the room receive the list as well.
  Send(Code::BotList, ToNetworkValue(list));
}

void BotSyncSender::OnChangeMaster() {
  if (_networkEventSystem->LocalPlayerIsMaster()) {
    for (const auto& bot : _botManager->GetBots()) {
      // The listeners have been on these bots since they were added, and the flag alone held their
      // reports back. Setting it starts both the events and the rounds.
      bot->SetIsLocal(true);
    }
  }
}

void BotSyncSender::OnAddCharacter(const std::shared_ptr<ICharacter>& character) {
  const Handle<IBot> bot = dynamic_cast<IBot*>(character.get());
  if (!bot) {
    return;
  }
  // The id must be announced before anything else about the bot, because receivers ignore news of
  // a bot they do not know.
  Send(Code::AddBot, bot->Id());
  ReportLife(bot);
  ReportDecisions(bot);
  bot->WeaponsContainer()->OnChangeCurrentWeapon.Add(this, [this, bot] { SendWeapon(*bot); });
  // A weapon taken up before the listener was attached raised no event here, so the current one is
  // sent once by hand.
  SendWeapon(*bot);
}

void BotSyncSender::OnRemoveCharacter(const std::shared_ptr<ICharacter>& character) {
  if (character->IsBot()) {
    // Otherwise a later bot with the same id would be measured against the velocity of this one.
    _reportedVelocities.erase(character->Id());
    Send(Code::RemoveBot, character->Id());
  }
}

void BotSyncSender::ReportLife(const Handle<IBot>& bot) {
  // The stamp is read from the same clock as those in SendBotsData, which lets a receiver tell a
  // report made before the spawn from one made after it.
  bot->OnSpawn.Add(this, [this, bot] {
    Report(bot, Code::BotSpawn,
           RelaySpawnBotData{bot->Id(), bot->Position(), NetworkClient::ServerTime()});
  });
  bot->StatisticContainer()->OnChange.Add(this, [this, bot] {
    const auto score = bot->StatisticContainer();
    // These are totals, not increments, so each record is complete without the ones before it.
    Report(bot, Code::BotStatistic,
           RelayStatBotData{bot->Id(), score->Kills(), score->Deaths(), score->Assists()});
  });
  bot->Model()->OnDie.Add(
      this, [this, bot](EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                        int killerId, int weaponId, const std::vector<int>& assists) {
        // The record takes the weapon type before the damage type, the reverse of the order in the
        // event's signature.
        Report(bot, Code::BotDie,
               RelayDieBotData{bot->Id(), killerId, hitType, weaponType, damageType, weaponId,
                               assists, bot->AvatarHittingController()->ShotBeingTaken()});
      });
}

void BotSyncSender::ReportDecisions(const Handle<IBot>& bot) {
  const auto ai = bot->AiModel();
  ai->OnAirdrop.Add(this, [this, bot](Vec3 start, Vec3 finish) {
    Report(bot, Code::BotAirdrop, RelayAirdropBotData{bot->Id(), start, finish});
  });
  // To all: the master too stores a move only when it comes back.
  ai->OnChangeMoveAiState.Add(this, [this, bot](EBotAiState state, std::optional<Vec3> target) {
    Report(bot, Code::BotChangeMoveAiState,
           RelayAiMoveBotData{bot->Id(), target.value_or(Vec3()), state}, ETargetGroup::All);
  });
  ai->OnChangeAimAiState.Add(this, [this, bot](EBotAiState state, ICharacter* target) {
    Report(bot, Code::BotChangeAimAiState, RelayAiAimBotData{bot->Id(), IdOf(target), state});
  });
  ai->OnChangeShotAvaialble.Add(this, [this, bot](bool available) {
    Report(bot, Code::BotChangeShotAvailable, RelayBoolBotData{bot->Id(), available});
  });
}

void BotSyncSender::SendWeapon(const IBot& bot) {
  // With empty hands nothing is sent, whereas Describe reports the same state as weapon 0.
  if (const auto weapon = bot.WeaponsContainer()->CurrentWeapon()) {
    Send(Code::BotChangeWeapon,
         ToNetworkValue(RelayWeaponBotData{bot.Id(), weapon->WeaponData()->Id}));
  }
}

void BotSyncSender::SendBotsData(bool onlyChanged) {
  std::vector<RelayUpdateBotData> records;
  // One stamp serves the whole batch, so all its positions count as taken at the same moment.
  const double now = NetworkClient::ServerTime();
  for (const auto& bot : _botManager->GetBots()) {
    if (!bot->IsLocal()) {
      continue;
    }
    const Vec3 velocity = bot->Model()->Velocity();
    // A bot not reported yet went nowhere as far as the others know.
    Vec3& reported = _reportedVelocities[bot->Id()];
    // The comparison is with the last velocity sent, not with that of the last frame, so slow
    // changes add up: in steps of 0.2 the difference grows to 0.2, 0.4, 0.6, and the third step is
    // reported.
    if (!onlyChanged || Distance(velocity, reported) > MotionChange) {
      reported = velocity;
      records.push_back({bot->Id(), bot->Model()->Hp(), bot->Model()->Position(), now, velocity});
    }
  }
  // A lost report holds up no news behind it, and the next round makes up for it.
  if (!records.empty()) {
    _networkEventSystem->MasterStreamEvent(Code::BotsData, ToNetworkValue(records));
  }
}

bool BotSyncSender::HasBotsToReport() const {
  return _botManager->BotsCount() > 0 && _networkEventSystem->LocalPlayerIsMaster();
}

void BotSyncSender::Send(uint8_t code, NetworkValue content, ETargetGroup to) {
  _networkEventSystem->MasterRaiseEvent(code, std::move(content), to);
}

template <class Record>
void BotSyncSender::Report(const Handle<IBot>& bot, uint8_t code, const Record& record,
                           ETargetGroup to) {
  // Checked when the event fires, not when the listener is attached, so the same listeners fit a
  // bot before and after this client takes it over.
  if (bot->IsLocal()) {
    Send(code, ToNetworkValue(record), to);
  }
}

}  // namespace ringfall::game
