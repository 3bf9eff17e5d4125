/*
 * Keeps a backpack's items, their text form and its place in the registry in step, from
 * construction to teardown. Take pushes a new inventory object to the character, reports the
 * removal to the mediator and then drops the record; a change of the list rewrites the text and
 * raises OnItemChange. Build has to come before Take or Destroy, which use the handles it stores.
 * Destroy tells the other clients and then runs the same teardown as DestroyWithoutSync.
 */
#include "game/loot/backpacks/backpack_drop_item.h"

#include "game/characters/character.h"
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_sync.h"

namespace ringfall::game {
namespace {

template <class Item, class Create>
bool PushIfRoom(IInventoryGroupAdvanced<Item>& group, Create create) {
  // The order matters: nothing is created for a full group. A negative result of Push counts as a
  // refusal, and the item then stays in the backpack.
  return group.FreeCount() > 0 && group.Push(create()) >= 0;
}

}  // namespace

void BaseDropItem::SetPosition(const Vec3& position) {
  _position = position;
  _binder->InvokeEvent(LogicUnit::SetPosition, position);
}

void BaseDropItem::Build(Handle<IDropItemMediator> dropItemMediator,
                         Handle<IDropItemSyncManager> dropItemSyncManager) {
  const std::shared_ptr<IDropItem> self = Shared(this);
  _binder->InvokeEvent(LogicUnit::SetDropItemToView, self);
  _dropItemMediator = std::move(dropItemMediator);
  _dropItemSyncManager = std::move(dropItemSyncManager);
  _dropItemMediator->Register(self);
}

void BaseDropItem::Destroy() {
  // The flag is only read here. Setting it now would make DestroyWithoutSync return at once and
  // leave the backpack registered.
  if (!_isDestroyed) {
    _dropItemSyncManager->SendTakeItem(*this);
    DestroyWithoutSync();
  }
}

void BaseDropItem::DestroyWithoutSync() {
  // Sets the flag and tests its old value in one step, so a second call ends here, even one made
  // by a listener of OnItemDestroy.
  if (std::exchange(_isDestroyed, true)) {
    return;
  }
  // Leaving the registry may release the last other owner; this pointer keeps the object alive to
  // the end of the method.
  const std::shared_ptr<IDropItem> self = Shared(this);
  _dropItemMediator->UnRegister(self);
  // Listeners and view are told before Dispose, which clears the listeners.
  OnItemDestroy();
  _binder->InvokeEvent(LogicUnit::Destroy);
  Dispose();
}

void BaseDropItem::Dispose() {
  OnItemChange.Clear();
  OnItemDestroy.Clear();
}

void BaseDropItem::ChangeValue(std::string value) {
  // The text is replaced before the event, so a listener that reads Value gets the new contents.
  _value = std::move(value);
  OnItemChange(Shared(this));
}

BackpackDropItem::BackpackDropItem(EDropItemType itemType, const std::string& value,
                                   std::shared_ptr<IInventoryItemFactory> inventoryItemFactory,
                                   std::shared_ptr<IWeaponDataProvider> weaponDataProvider)
    : BaseDropItem(itemType, value),
      _inventoryItems(ParseContents(value)),
      _inventoryItemFactory(std::move(inventoryItemFactory)),
      _weaponDataProvider(std::move(weaponDataProvider)) {}

void BackpackDropItem::Take(ICharacter& character, ItemDataPtr item) {
  // TakeItem comes last because it changes the inventory. A record that was already taken fails
  // HasItem, so it cannot be pushed twice.
  if (character.IsLocal() && HasItem(_inventoryItems, item) && TakeItem(character, *item)) {
    // Reported while the backpack still holds the record; listeners see the contents as they were
    // before the removal.
    Mediator().RemoveInnerItem(*this, *item);
    RemoveInnerItem(item);
  }
}

void BackpackDropItem::AddInnerItem(ItemDataPtr item) {
  if (!HasItem(_inventoryItems, item)) {
    _inventoryItems.push_back(std::move(item));
    ChangeValue(ContentsToText(_inventoryItems));
  }
}

void BackpackDropItem::RemoveInnerItem(ItemDataPtr item) {
  // Compares pointers, so an equal but separate record removes nothing and raises no event.
  if (std::erase(_inventoryItems, item) > 0) {
    ChangeValue(ContentsToText(_inventoryItems));
  }
}

bool BackpackDropItem::TakeItem(ICharacter& character, const IInventoryItemData& item) const {
  const auto inventory = character.Inventory();
  IInventoryItemFactory& factory = *_inventoryItemFactory;
  switch (item.ItemType()) {
    case EInventoryItemType::Weapon:
      return TakeWeapon(character, item);
    case EInventoryItemType::Ammo:
      return PushIfRoom(*inventory->Ammos(), [&] { return factory.CreateAmmo(character, item); });
    case EInventoryItemType::AidKit:
      return PushIfRoom(*inventory->AidKits(),
                        [&] { return factory.CreateAidKit(character, item); });
    case EInventoryItemType::Armor:
      return PushIfRoom(*inventory->Armor(), [&] { return factory.CreateArmor(character, item); });
  }
  return false;
}

bool BackpackDropItem::TakeWeapon(ICharacter& character, const IInventoryItemData& item) const {
  const WeaponDataPtr data = _weaponDataProvider->GetWeaponData(item.Name());
  const auto weapons = character.Inventory()->Weapons();
  // Room for a weapon depends on its type and name, not on a free count as in PushIfRoom.
  return weapons->CheckAvailablePush(data->WeaponType, data->WeaponName) &&
         weapons->Push(_inventoryItemFactory->CreateWeapon(character, item)) >= 0;
}

}  // namespace ringfall::game
