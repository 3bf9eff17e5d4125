/*
 * Makes items by handing a key to the factory of their kind. A record goes the same way: its name
 * serves as the key, the item is built from it, and the record's quantity then replaces the one
 * the item came with. The record's own item type is not consulted, as the method called decides
 * the kind.
 */
#include "game/inventory/items/item_factory.h"

#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

namespace {
template <class Item>
std::shared_ptr<Item> WithQuantityOf(const IInventoryItemData& data, std::shared_ptr<Item> item) {
  // Only the number is taken over; the item's name and icon stay as its factory set them. The
  // change is applied as a difference: an item made with 30 and a record of 12 give
  // ChangeQuantity(-18).
  item->Data()->SetQuantity(data.Quantity());
  return item;
}
}  // namespace

InventoryItemFactory::InventoryItemFactory(std::shared_ptr<IWeaponFactory> weapons,
                                           std::shared_ptr<IAmmoFactory> ammo,
                                           std::shared_ptr<IAidKitsFactory> aidKits,
                                           std::shared_ptr<IArmorFactory> armor)
    : _weapons(std::move(weapons)),
      _ammo(std::move(ammo)),
      _aidKits(std::move(aidKits)),
      _armor(std::move(armor)) {}

std::shared_ptr<IWeapon> InventoryItemFactory::CreateWeapon(Owner owner, const std::string& key) {
  // The weapon factory takes the key first and the owner second, the reverse of this method.
  return _weapons->CreateWeapon(key, owner);
}

// The owner stays unnamed because the ammunition factory takes only a key. The same holds for
// armor and aid kits.
std::shared_ptr<IAmmo> InventoryItemFactory::CreateAmmo(Owner, const std::string& key) {
  return _ammo->CreateAmmo(key);
}

std::shared_ptr<IArmor> InventoryItemFactory::CreateArmor(Owner, const std::string& key) {
  return _armor->CreateArmor(key);
}

std::shared_ptr<IAidKit> InventoryItemFactory::CreateAidKit(Owner, const std::string& key) {
  return _aidKits->CreateAidKit(key);
}

std::shared_ptr<IWeapon> InventoryItemFactory::CreateWeapon(Owner owner,
                                                            const IInventoryItemData& data) {
  // Passing the name, a string, selects the overload that takes a key, so this does not call
  // itself.
  return WithQuantityOf(data, CreateWeapon(owner, data.Name()));
}

std::shared_ptr<IAmmo> InventoryItemFactory::CreateAmmo(Owner owner,
                                                        const IInventoryItemData& data) {
  return WithQuantityOf(data, CreateAmmo(owner, data.Name()));
}

std::shared_ptr<IArmor> InventoryItemFactory::CreateArmor(Owner owner,
                                                          const IInventoryItemData& data) {
  return WithQuantityOf(data, CreateArmor(owner, data.Name()));
}

std::shared_ptr<IAidKit> InventoryItemFactory::CreateAidKit(Owner owner,
                                                            const IInventoryItemData& data) {
  return WithQuantityOf(data, CreateAidKit(owner, data.Name()));
}

}  // namespace ringfall::game
