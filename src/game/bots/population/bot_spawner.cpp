/*
 * Puts bots on spawn points and brings them back after a death. Both spawn methods ask their
 * provider for a free point and share SpawnBotAt; one draws from the player points, the other from
 * the landing area. Respawning hangs on events of the bot: a death starts the Respawn coroutine,
 * which waits, checks that the return is still due and then goes through SpawnBot with
 * invulnerability.
 */
#include "game/bots/population/bot_spawner.h"

#include "core/lifecycle/kestrel_api.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/modes/round/game_round.h"
#include "game/modes/spawn_points/spawn_point_provider.h"

namespace ringfall::game {

namespace {
// Metres to the nearest character.
constexpr float kFreeDistance = 10;
}  // namespace

void SpawnBotAt(IBot& bot, const core::SpawnPointInfo& point) {
  const auto avatar = bot.ControllersContainer()->AvatarController();
  // The agent goes off before the avatar is moved and turned, and nothing in this function turns
  // it on again.
  avatar->SetNavMeshAgentState(false);
  avatar->SetPosition(point.Position);
  avatar->SetRotation(ToEuler(point.Rotation));
  bot.Spawn();
  bot.Model()->SetHp(bot.Model()->MaxHp());
}

BotSpawner::BotSpawner(
    std::shared_ptr<ISpawnPointProviderPlayer> spawnPointProvider,
    std::shared_ptr<ISpawnPointProviderLandingArea> spawnPointProviderLandingArea,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<core::IKestrelAPI> kestrelAPI,
    std::shared_ptr<ICharactersStorage> charactersStorage)
    : _spawnPointProvider(std::move(spawnPointProvider)),
      _spawnPointProviderLandingArea(std::move(spawnPointProviderLandingArea)),
      _gameRoundController(std::move(gameRoundController)),
      _kestrelAPI(std::move(kestrelAPI)),
      _charactersStorage(std::move(charactersStorage)) {}

// A copy's wait may have run out unused by the time that this client takes the bot over.
void BotSpawner::ConfigureBotRespawn(IBot& bot) {
  // Shared, because both handlers outlive this call and must see the same wait: arm stores the
  // running routine here, and the handler of OnChangeLocal asks whether it still runs.
  const auto pending = std::make_shared<RoutineHandle>();
  const auto arm = [this, pending, bot = Handle<IBot>(bot)] {
    *pending = _kestrelAPI->StartCoroutineDelegate(Respawn(bot));
  };
  bot.Model()->OnDie.Add(this, arm);
  bot.OnChangeLocal.Add(this, [arm, pending, bot = Handle<IBot>(bot)](bool isLocal) {
    // A dead bot taken over in the middle of its wait is left to that wait, since Respawn asks
    // about IsLocal only at the end. Without the test of pending, two waits would run for one
    // death.
    if (isLocal && !bot->Model()->IsLive() && !pending->IsRunning()) {
      arm();
    }
  });
}

void BotSpawner::SpawnBot(IBot& bot, bool invulnerability) {
  SpawnBotAt(bot, _spawnPointProvider->GetRandomFreeSpawnPoint(kFreeDistance));
  if (invulnerability) {
    bot.StartInvulnerability();
  }
}

void BotSpawner::SpawnBotInLangingArea(IBot& bot) {
  SpawnBotAt(bot, _spawnPointProviderLandingArea->GetRandomFreeSpawnPoint(kFreeDistance));
}

// The former master may have brought the bot back just before it left.
Routine BotSpawner::Respawn(Handle<IBot> bot) {
  co_await Seconds(SpawnBotDelay);
  // Asked after the wait, because within those seconds the round may end or the bot may go. The
  // handle is tested before the first call on the bot.
  if (_gameRoundController->RoundInProgress() && bot && bot->IsLocal() && !bot->Model()->IsLive() &&
      _charactersStorage->GetCharacterById(bot->Id())) {
    SpawnBot(*bot, true);
  }
}

}  // namespace ringfall::game
