#pragma once

#include "game/inventory/inventory.h"
#include "game/loot/backpacks/contents.h"

namespace ringfall::game {

class IWeaponDataProvider;

// Picks the items of one kind that are worth taking. It takes nothing itself.
class IItemsCollectorBehaviour {
 public:
  virtual ~IItemsCollectorBehaviour() = default;

  virtual ItemList FindItemsToTake(const ItemList& allItemsData) const = 0;
};

// The strongest armors, where there is a free slot or a weaker one to give up.
class ItemsCollectorBehaviourArmors final : public IItemsCollectorBehaviour {
 public:
  explicit ItemsCollectorBehaviourArmors(std::shared_ptr<IInventoryGroupAdvanced<IArmor>> armor)
      : _armorGroup(std::move(armor)) {}

  ItemList FindItemsToTake(const ItemList& allItemsData) const override;
  // The weakest held armor, if it has fewer points; else null.
  std::shared_ptr<IArmor> GetWorseArmorInInventory(const IInventoryItemData& armorToCompare) const;

 private:
  std::shared_ptr<IInventoryGroupAdvanced<IArmor>> _armorGroup;
};

class ItemsCollectorBehaviourAidKits final : public IItemsCollectorBehaviour {
 public:
  explicit ItemsCollectorBehaviourAidKits(std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> aidKits)
      : _aidKitsGroup(std::move(aidKits)) {}

  ItemList FindItemsToTake(const ItemList& allItemsData) const override;

 private:
  std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> _aidKitsGroup;
};

// New weapons that fit, the heaviest first, and then ammunition for them and for the held ones.
class ItemsCollectorBehaviourWeaponsAndAmmo final : public IItemsCollectorBehaviour {
 public:
  ItemsCollectorBehaviourWeaponsAndAmmo(std::shared_ptr<IInventoryWeaponGroup> weapons,
                                        std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> ammo,
                                        std::shared_ptr<IWeaponDataProvider> weaponDataProvider);

  ItemList FindItemsToTake(const ItemList& allItemsData) const override;

 private:
  ItemList FindWeaponsToTake(const ItemList& allItemsData) const;
  ItemList GetWeaponsToPlaceInInventory(const ItemList& candidates) const;
  ItemList FindAmmosToTake(const ItemList& allItemsData, const ItemList& newWeapons) const;
  EWeaponType TypeOf(const ItemDataPtr& weapon) const;

  std::shared_ptr<IInventoryWeaponGroup> _weaponGroup;
  std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> _ammoGroup;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
};

}  // namespace ringfall::game
