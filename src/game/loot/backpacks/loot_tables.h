#pragma once

#include "game/inventory/ammo/ammo.h"
#include "game/inventory/weapons/weapon_data.h"
#include "game/loot/backpacks/contents.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IAidKitsDataProvider;
class IArmorDataProvider;
class IWeaponDataProvider;

ItemDataPtr MakeWeaponItem(const WeaponData& weapon);
ItemDataPtr MakeAmmoItem(const AmmoData& ammo, int rounds);

// What the four item tables allow a backpack to hold.
class LootTables final {
 public:
  using Inject =
      Needs<IWeaponDataProvider, IAmmoDataProvider, IAidKitsDataProvider, IArmorDataProvider>;
  LootTables(std::shared_ptr<IWeaponDataProvider> weapons, std::shared_ptr<IAmmoDataProvider> ammo,
             std::shared_ptr<IAidKitsDataProvider> aidKits,
             std::shared_ptr<IArmorDataProvider> armor);

  // A weapon and its ammunition, and by chance an aid kit and one armor.
  ItemList DrawStartContents() const;
  // For a peer's contents text: true when it can be read and every item in it exists.
  bool Accepts(std::string_view contents) const;

 private:
  ItemDataPtr DrawAidKit() const;
  ItemDataPtr DrawArmor() const;
  bool IsKnown(EInventoryItemType type, const std::string& name) const;

  std::shared_ptr<IWeaponDataProvider> _weapons;
  std::shared_ptr<IAmmoDataProvider> _ammo;
  std::shared_ptr<IAidKitsDataProvider> _aidKits;
  std::shared_ptr<IArmorDataProvider> _armor;
};

}  // namespace ringfall::game
