/*
 * Makes standard barrels at random free spawn points and then announces them all at once.
 */
#include "game/loot/barrels/barrels_spawner.h"

#include "game/loot/barrels/barrels_factory.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/modes/spawn_points/spawn_point_provider.h"

namespace ringfall::game {

constexpr float kBarrelSpacing = 10;

BarrelsSpawner::BarrelsSpawner(std::shared_ptr<IBarrelsFactory> factory,
                               std::shared_ptr<ISpawnPointProviderBarrels> points,
                               std::shared_ptr<IBarrelsStorage> barrels)
    : _barrelsFactory(std::move(factory)),
      _spawnPointProviderBarrels(std::move(points)),
      _barrelsStorage(std::move(barrels)) {}

void BarrelsSpawner::CreateAndSpawnBarrels(int count) {
  for (const auto& point :
       _spawnPointProviderBarrels->GetRandomFreeSpawnPoints(count, kBarrelSpacing)) {
    _barrelsFactory->CreateBarrelStart()->SetPosition(point.Position);
  }
  // Raised after the loop, so listeners find the barrels already at their points. It is raised
  // even when the provider gave no points.
  _barrelsStorage->RaiseOnBarrelsCreated();
}

}  // namespace ringfall::game
