/*
 * Makes backpacks through the factory and builds them, which enters them in the registry. Start
 * backpacks come as a batch that ends with one event, while a single player backpack is returned
 * to the caller without one.
 */
#include "game/loot/backpacks/drop_item_spawner.h"

#include "game/loot/backpacks/drop_item_factory.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/modes/spawn_points/spawn_point_provider.h"

namespace ringfall::game {

constexpr float kBackpackSpacing = 10;

DropItemSpawner::DropItemSpawner(std::shared_ptr<ISpawnPointProviderDropItem> points,
                                 std::shared_ptr<IDropItemFactory> factory,
                                 std::shared_ptr<IDropItemMediator> mediator,
                                 std::shared_ptr<IDropItemSyncManager> sync)
    : _points(std::move(points)),
      _factory(std::move(factory)),
      _mediator(std::move(mediator)),
      _sync(std::move(sync)) {}

void DropItemSpawner::CreateAndSpawnDropItems(int count) {
  for (const auto& point : _points->GetRandomFreeSpawnPoints(count, kBackpackSpacing)) {
    const auto backpack = _factory->CreateDropStartItem();
    // The factory left it at the origin. The position is set before Build, so the registry never
    // lists it at the wrong place.
    backpack->SetPosition(point.Position);
    backpack->Build(_mediator, _sync);
  }
  // Raised once, after the loop, because listeners read the whole registry: raised earlier, it
  // would publish an incomplete list.
  _mediator->RaiseOnItemsCreated();
}

std::shared_ptr<IDropItem> DropItemSpawner::CreateAndSpawnDropItem(const Vec3& position,
                                                                   const std::string& value) {
  auto backpack = _factory->CreateDropCharacterItem(position, value);
  backpack->Build(_mediator, _sync);
  return backpack;
}

}  // namespace ringfall::game
