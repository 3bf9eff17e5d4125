/*
 * Places training bots at their points and brings them back after a death. Stand and area bots
 * return one by one, through a shared routine that is given the spawn method to use. Way bots
 * return as a group, once its alive count is zero. The Configure methods only subscribe to the
 * bot's events, so the first spawn has to be called separately.
 */
#include "game/bots/polygon/polygon_spawner.h"

#include "core/lifecycle/kestrel_api.h"
#include "game/bots/ai/ai_model.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/polygon/way_group.h"
#include "game/bots/population/bot_spawner.h"
#include "game/characters/model/character_model.h"
#include "game/modes/round/game_round.h"

namespace ringfall::game {

namespace {
// Metres from a free stand point to the nearest live character.
constexpr float kStandClearance = 2;
}  // namespace

BotSpawnerPolygon::BotSpawnerPolygon(std::shared_ptr<ISpawnPointProviderPolygon> spawnPointProvider,
                                     std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                                     std::shared_ptr<IGameRoundController> gameRoundController)
    : _spawnPointProvider(std::move(spawnPointProvider)),
      _kestrelAPI(std::move(kestrelAPI)),
      _gameRoundController(std::move(gameRoundController)) {}

void BotSpawnerPolygon::ConfigureStandBotRespawn(IBot& bot) {
  ConfigureRespawn(bot, &BotSpawnerPolygon::SpawnStandBot);
}

void BotSpawnerPolygon::ConfigureAreaBotRespawn(IBot& bot) {
  ConfigureRespawn(bot, &BotSpawnerPolygon::SpawnAreaBot);
}

// Removing the last live bot ends the group's walk as its death would.
void BotSpawnerPolygon::ConfigureWayBotsGroupRespawn(
    std::shared_ptr<IBotsPolygonWayPointsGroup> group) {
  // The handler is copied for each bot, so the routine handle is shared among the copies. If a
  // dead bot is disposed during the wait, the count is still zero, and only the running routine
  // stops a second respawn.
  const auto respawnIfAllDead = [this, group, pending = std::make_shared<RoutineHandle>()] {
    if (group->BotsAliveCount() == 0 && !pending->IsRunning()) {
      *pending = _kestrelAPI->StartCoroutineDelegate(RespawnGroup(group));
    }
  };
  for (const Handle<IBot>& bot : group->GetBotsInGroup()) {
    bot->Model()->OnDie.Add(this, respawnIfAllDead);
    bot->OnDispose.Add(this, respawnIfAllDead);
  }
}

void BotSpawnerPolygon::SpawnStandBot(IBot& bot) {
  SpawnBotAt(bot, _spawnPointProvider->GetFreeStandPoint(kStandClearance));
}

void BotSpawnerPolygon::SpawnAreaBot(IBot& bot) {
  SpawnBotAt(bot, _spawnPointProvider->GetRandomAreaPoint());
}

void BotSpawnerPolygon::SpawnWayBotsGroup(const IBotsPolygonWayPointsGroup& group) {
  // Works on a copy of the list, and an empty group spawns nobody.
  for (const Handle<IBot>& bot : group.GetBotsInGroup()) {
    const Way& way = group.GetPointForBot(*bot);
    SpawnBotAt(*bot, way.Start);
    bot->ControllersContainer()->AvatarController()->SetTargetPosition(way.Finish.Position);
    // Hands the finish to the bot's way logic, which needs it to know when the walk is over. The
    // avatar gets the same point for its movement.
    bot->AiModel()->RaiseCurrentAiMoveState(EBotAiState::Moving, way.Finish.Position);
  }
}

void BotSpawnerPolygon::ConfigureRespawn(IBot& bot, SpawnMethod spawn) {
  // Shared by the two handlers, so that disposing of the bot can stop the wait that its death
  // began.
  const auto pending = std::make_shared<RoutineHandle>();
  bot.Model()->OnDie.Add(this, [this, pending, spawn, bot = Handle<IBot>(bot)] {
    *pending = _kestrelAPI->StartCoroutineDelegate(Respawn(bot, spawn));
  });
  bot.OnDispose.Add(this, [pending] { pending->Stop(); });
}

Routine BotSpawnerPolygon::Respawn(Handle<IBot> bot, SpawnMethod spawn) {
  co_await Seconds(SpawnBotDelay);
  // Checked after the wait, as the round may have ended, and the bot may have gone or ceased to be
  // local, in those two seconds. If a check fails, nothing tries again until another death.
  if (_gameRoundController->RoundInProgress() && bot && bot->IsLocal()) {
    (this->*spawn)(*bot);
  }
}

Routine BotSpawnerPolygon::RespawnGroup(std::shared_ptr<IBotsPolygonWayPointsGroup> group) {
  co_await Seconds(SpawnBotDelay);
  SpawnWayBotsGroup(*group);
}

}  // namespace ringfall::game
