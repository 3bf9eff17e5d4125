/*
 * Fills a player's inventory for the start of a deathmatch. Award reads the weapon keys from a
 * table, then pushes one ammunition item for each fixed key and one weapon for each key of the
 * table.
 */
#include "game/modes/deathmatch/start_items.h"

#include "core/providers/json_table.h"
#include "game/characters/player/player.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"

namespace ringfall::game {
namespace {

// A calibre not listed here is not granted, even if a weapon of the start table uses it.
constexpr const char* kAmmoKeys[] = {"0.45mm", "7.62mm", "5.56mm",  "12mm",
                                     "0.44mm", "9mm",    "0.50BMG", "40mm"};

}  // namespace

void DeathmatchStartItems::Award(IPlayer& player) {
  // Loaded before anything is granted, so a bad table throws while the inventory is still
  // untouched.
  const auto weaponKeys = LoadStartWeaponKeys(*_resources);
  for (const std::string key : kAmmoKeys) {
    const auto ammo = _itemFactory->CreateAmmo(player, key);
    ammo->Data()->ChangeQuantity(AmmoQuantity);
    player.Inventory()->Ammos()->Push(ammo);
  }
  for (const std::string& key : weaponKeys) {
    player.Inventory()->Weapons()->Push(_itemFactory->CreateWeapon(player, key));
  }
}

std::vector<std::string> LoadStartWeaponKeys(const core::IKestrelResourceProvider& resources) {
  using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;
  const auto table = core::LoadTable<Table>(resources, DeathmatchStartItems::StartWeaponsAssetPath);
  if (table.empty()) {
    throw Error("Error. {} lists no weapon.", DeathmatchStartItems::StartWeaponsAssetPath);
  }
  // Just the outer keys count; the columns inside each row are ignored.
  return table.Keys();
}

}  // namespace ringfall::game
