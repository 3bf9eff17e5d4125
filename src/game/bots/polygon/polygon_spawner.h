#pragma once

#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::game {

class IBot;
class IBotsPolygonWayPointsGroup;
class IGameRoundController;
class ISpawnPointProviderPolygon;

// Places the training bots, never invulnerable. One that has been removed does not come back.
class IBotSpawnerPolygon {
 public:
  virtual ~IBotSpawnerPolygon() = default;

  virtual void ConfigureStandBotRespawn(IBot& bot) = 0;
  virtual void ConfigureAreaBotRespawn(IBot& bot) = 0;
  // The group comes back as a whole, once none of it is alive. From here on its bots own it.
  virtual void ConfigureWayBotsGroupRespawn(std::shared_ptr<IBotsPolygonWayPointsGroup> group) = 0;

  virtual void SpawnStandBot(IBot& bot) = 0;
  virtual void SpawnAreaBot(IBot& bot) = 0;
  virtual void SpawnWayBotsGroup(const IBotsPolygonWayPointsGroup& group) = 0;
};

class BotSpawnerPolygon final : public IBotSpawnerPolygon, public Listener {
 public:
  // Seconds from a death to the return.
  static constexpr float SpawnBotDelay = 2;

  using Inject = Needs<ISpawnPointProviderPolygon, core::IKestrelAPI, IGameRoundController>;
  BotSpawnerPolygon(std::shared_ptr<ISpawnPointProviderPolygon> spawnPointProvider,
                    std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                    std::shared_ptr<IGameRoundController> gameRoundController);

  void ConfigureStandBotRespawn(IBot& bot) override;
  void ConfigureAreaBotRespawn(IBot& bot) override;
  void ConfigureWayBotsGroupRespawn(std::shared_ptr<IBotsPolygonWayPointsGroup> group) override;
  void SpawnStandBot(IBot& bot) override;
  void SpawnAreaBot(IBot& bot) override;
  void SpawnWayBotsGroup(const IBotsPolygonWayPointsGroup& group) override;

 private:
  using SpawnMethod = void (BotSpawnerPolygon::*)(IBot&);

  void ConfigureRespawn(IBot& bot, SpawnMethod spawn);
  Routine Respawn(Handle<IBot> bot, SpawnMethod spawn);
  Routine RespawnGroup(std::shared_ptr<IBotsPolygonWayPointsGroup> group);

  std::shared_ptr<ISpawnPointProviderPolygon> _spawnPointProvider;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  std::shared_ptr<IGameRoundController> _gameRoundController;
};

}  // namespace ringfall::game
