/*
 * Registers the loot services, backpacks and barrels, in a scene container. The two halves are
 * built alike, with a storage or mediator, a factory, a spawner, a sync manager and a spawn point
 * provider. Both spawn point providers are the same template, given the interface to ask and the
 * method to call on it. BindLoot runs the halves in turn, and the barrel half also loads its
 * table.
 */
#include "infrastructures/loot_bindings.h"

#include "game/loot/auto_loot/items_collector.h"
#include "game/loot/backpacks/drop_item_factory.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/loot/backpacks/loot_tables.h"
#include "game/loot/barrels/barrels_data.h"
#include "game/loot/barrels/barrels_factory.h"
#include "game/loot/barrels/barrels_spawner.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/loot/barrels/barrels_sync.h"
#include "game/loot/take_window/take_backpack_window.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "liveops/ab_tests/first_drop_item_good_weapon.h"

namespace ringfall::core {
namespace {

using namespace game;

using SpawnPointProviderDropItemController =
    SpawnPointProviderController<ISpawnPointProviderDropItem, IDropItemMediator,
                                 &IDropItemMediator::GetDropItems>;
using SpawnPointProviderBarrelsController =
    SpawnPointProviderController<ISpawnPointProviderBarrels, IBarrelsStorage,
                                 &IBarrelsStorage::GetBarrels>;

void BindBackpacks(Container& container) {
  // Bound under its own class, with no interface between, so users ask for LootTables itself.
  container.Bind<LootTables>();
  container.Bind<IDropItemMediator, DropItemMediator>();
  container.Bind<IDropItemFactory, DropItemFactory>();
  container.Bind<IDropItemSpawner, DropItemSpawner>();
  container.Bind<IDropItemSyncManager, DropItemSyncManager>();
  container.Bind<ISpawnPointProviderDropItem, SpawnPointProviderDropItemController>();
  container.Bind<ITakeBackpackWindowController, TakeBackpackWindowController>();
  container.Bind<IItemsCollector, ItemsCollector>();
  container.Bind<liveops::IABTestFirstDropItemGoodWeapon, liveops::ABTestFirstDropItemGoodWeapon>();
}

void BindBarrels(Container& container) {
  container.Bind<IBarrelsInfoDataProvider, BarrelsInfoDataProvider>();
  container.Bind<IBarrelsStorage, BarrelsStorage>();
  container.Bind<IBarrelsFactory, BarrelsFactory>();
  container.Bind<IBarrelsSpawner, BarrelsSpawner>();
  container.Bind<IBarrelsSyncManager, BarrelsSyncManager>();
  container.Bind<ISpawnPointProviderBarrels, SpawnPointProviderBarrelsController>();
  // This loads at bind time, so the provider must already be bound above, and whatever it needs
  // must be in the container before BindLoot is called.
  container.Resolve<IBarrelsInfoDataProvider>()->LoadData("Jsons/Barrels");
}

}  // namespace

void BindLoot(Container& container) {
  BindBackpacks(container);
  BindBarrels(container);
}

}  // namespace ringfall::core
