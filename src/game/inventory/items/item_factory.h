/*
 * Offers one entry point for making every kind of item, on top of a separate factory for each
 * kind. Each kind has two overloads, one for a bare key and one for a record. In the
 * implementation the second is built on the first, so a change to how a key is handled reaches
 * both.
 */
#pragma once

#include "game/inventory/items/item_data.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// Declarations are enough here, since these types appear only behind pointers, handles and
// template arguments.
class IAidKit;
class IAidKitsFactory;
class IAmmo;
class IAmmoFactory;
class IArmor;
class IArmorFactory;
class ICharacter;
class IWeapon;
class IWeaponFactory;

// Makes items of every kind. All of it throws for a key that is not in the kind's table.
class IInventoryItemFactory {
 public:
  using Owner = Handle<ICharacter>;

  virtual ~IInventoryItemFactory() = default;

  // Every method takes an owner, so that callers can treat the kinds alike, but
  // InventoryItemFactory passes it on for weapons only.
  virtual std::shared_ptr<IWeapon> CreateWeapon(Owner owner, const std::string& key) = 0;
  virtual std::shared_ptr<IAmmo> CreateAmmo(Owner owner, const std::string& key) = 0;
  virtual std::shared_ptr<IArmor> CreateArmor(Owner owner, const std::string& key) = 0;
  virtual std::shared_ptr<IAidKit> CreateAidKit(Owner owner, const std::string& key) = 0;

  // By the record's name, and with its quantity.
  virtual std::shared_ptr<IWeapon> CreateWeapon(Owner owner, const IInventoryItemData& data) = 0;
  // The caller must pick the method that fits the record's ItemType(). An armor's record given to
  // this one has its name looked up among the ammunition, and throws if it is no key there.
  virtual std::shared_ptr<IAmmo> CreateAmmo(Owner owner, const IInventoryItemData& data) = 0;
  virtual std::shared_ptr<IArmor> CreateArmor(Owner owner, const IInventoryItemData& data) = 0;
  virtual std::shared_ptr<IAidKit> CreateAidKit(Owner owner, const IInventoryItemData& data) = 0;
};

class InventoryItemFactory final : public IInventoryItemFactory {
 public:
  using Inject = Needs<IWeaponFactory, IAmmoFactory, IAidKitsFactory, IArmorFactory>;
  // The parameters repeat the list in Inject, in the same order, so a new factory has to be added
  // to both.
  InventoryItemFactory(std::shared_ptr<IWeaponFactory> weapons, std::shared_ptr<IAmmoFactory> ammo,
                       std::shared_ptr<IAidKitsFactory> aidKits,
                       std::shared_ptr<IArmorFactory> armor);

  std::shared_ptr<IWeapon> CreateWeapon(Owner owner, const std::string& key) override;
  std::shared_ptr<IAmmo> CreateAmmo(Owner owner, const std::string& key) override;
  std::shared_ptr<IArmor> CreateArmor(Owner owner, const std::string& key) override;
  std::shared_ptr<IAidKit> CreateAidKit(Owner owner, const std::string& key) override;
  std::shared_ptr<IWeapon> CreateWeapon(Owner owner, const IInventoryItemData& data) override;
  std::shared_ptr<IAmmo> CreateAmmo(Owner owner, const IInventoryItemData& data) override;
  std::shared_ptr<IArmor> CreateArmor(Owner owner, const IInventoryItemData& data) override;
  std::shared_ptr<IAidKit> CreateAidKit(Owner owner, const IInventoryItemData& data) override;

 private:
  // None may be null, as the create methods use them unchecked.
  std::shared_ptr<IWeaponFactory> _weapons;
  std::shared_ptr<IAmmoFactory> _ammo;
  std::shared_ptr<IAidKitsFactory> _aidKits;
  std::shared_ptr<IArmorFactory> _armor;
};

}  // namespace ringfall::game
