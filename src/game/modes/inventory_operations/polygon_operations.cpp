/*
 * Stocks the training ground when the mode starts. Initialize runs the shared Start first, then
 * gives the player every known ammunition and spawns backpacks with the weapons sorted by type.
 */
#include "game/modes/inventory_operations/polygon_operations.h"

#include "game/characters/player/player.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/loot_tables.h"
#include "game/modes/spawn_points/polygon_points.h"

namespace ringfall::game {

void InventoryOperationsPolygon::Initialize(Handle<IPlayer> localPlayer) {
  Start(localPlayer, nullptr);
  GrantAmmunition(*localPlayer);
  LayOutWeapons();
}

void InventoryOperationsPolygon::GrantAmmunition(IPlayer& player) const {
  for (const AmmoDataPtr& calibre : Get<IAmmoDataProvider>()->GetAllAmmoData()) {
    const auto ammo = Get<IInventoryItemFactory>()->CreateAmmo(player, calibre->Name);
    // Sets the amount and does not add to it, so each item holds exactly kGrantedRounds.
    ammo->Data()->SetQuantity(kGrantedRounds);
    player.Inventory()->Ammos()->Push(ammo);
  }
}

// Each type has the point of its own number, which stays empty when there is no such weapon.
void InventoryOperationsPolygon::LayOutWeapons() const {
  const SpawnPoints& points = Get<ISpawnPointProviderPolygon>()->GetAllDropItemsPoints();
  const auto types = EnumValues<EWeaponType>();
  // The number of a type is used below as an index into the points. With 9 types numbered 0 to 8,
  // at least 9 points are needed, so the check counts the default type too, although its point
  // stays empty.
  if (points.size() < types.size()) {
    throw Error("Error. Count of DropItems spawn points must be equal or more than WeaponTypes");
  }
  const auto weapons = Get<IWeaponDataProvider>()->GetAllWeaponDatas();
  for (const EWeaponType type : types) {
    ItemList items;
    for (const WeaponDataPtr& weapon : weapons) {
      if (weapon->WeaponType == type && type != EWeaponType::Default) {
        items.push_back(MakeWeaponItem(*weapon));
      }
    }
    if (!items.empty()) {
      // All weapons of one type share a backpack: three weapons of the type numbered 2 end up
      // together at points[2].
      Get<IDropItemSpawner>()->CreateAndSpawnDropItem(points[static_cast<int>(type)].Position,
                                                      ContentsToText(items));
    }
  }
}

}  // namespace ringfall::game
