#pragma once

#include "core/spawning/spawn_point_info.h"
#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::game {

class IBot;
class ICharactersStorage;
class IGameRoundController;
class ISpawnPointProviderLandingArea;
class ISpawnPointProviderPlayer;

// Brings the bot to life at the point, with full hit points.
void SpawnBotAt(IBot& bot, const core::SpawnPointInfo& point);

class IBotSpawner {
 public:
  virtual ~IBotSpawner() = default;

  // From now on the bot comes back after each death, while it is local and the match runs.
  virtual void ConfigureBotRespawn(IBot& bot) = 0;
  virtual void SpawnBot(IBot& bot, bool invulnerability) = 0;
  virtual void SpawnBotInLangingArea(IBot& bot) = 0;
};

class BotSpawner final : public IBotSpawner, public Listener {
 public:
  // Seconds from a death to the return.
  static constexpr float SpawnBotDelay = 2;

  using Inject = Needs<ISpawnPointProviderPlayer, ISpawnPointProviderLandingArea,
                       IGameRoundController, core::IKestrelAPI, ICharactersStorage>;
  BotSpawner(std::shared_ptr<ISpawnPointProviderPlayer> spawnPointProvider,
             std::shared_ptr<ISpawnPointProviderLandingArea> spawnPointProviderLandingArea,
             std::shared_ptr<IGameRoundController> gameRoundController,
             std::shared_ptr<core::IKestrelAPI> kestrelAPI,
             std::shared_ptr<ICharactersStorage> charactersStorage);

  void ConfigureBotRespawn(IBot& bot) override;
  void SpawnBot(IBot& bot, bool invulnerability) override;
  void SpawnBotInLangingArea(IBot& bot) override;

 private:
  Routine Respawn(Handle<IBot> bot);

  std::shared_ptr<ISpawnPointProviderPlayer> _spawnPointProvider;
  std::shared_ptr<ISpawnPointProviderLandingArea> _spawnPointProviderLandingArea;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
