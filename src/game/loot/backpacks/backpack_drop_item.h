/*
 * Declares a base that keeps the position, the contents text and the teardown of an object in the
 * world, and a backpack that adds the list of items. Both the text and the list start from the
 * same string; afterwards the backpack changes its list and passes the new text to ChangeValue.
 * The binder has to be set before SetPosition or Build.
 */
#pragma once

#include "game/loot/backpacks/contents.h"

namespace ringfall::game {

class IInventoryItemFactory;
class IWeaponDataProvider;

// The place and the life of something that lies in the world, whatever it holds.
class BaseDropItem : public IDropItem, public Listener {
 public:
  EDropItemType ItemType() const final { return _itemType; }
  Vec3 Position() const final { return _position; }
  const std::string& Value() const final { return _value; }

  void BinderInitialize(core::BinderRef<LogicUnit> binder) final { _binder = binder; }
  void SetPosition(const Vec3& position) final;
  void Build(Handle<IDropItemMediator> dropItemMediator,
             Handle<IDropItemSyncManager> dropItemSyncManager) final;
  void Destroy() final;
  void DestroyWithoutSync() final;
  void Dispose() final;

 protected:
  BaseDropItem(EDropItemType itemType, std::string value)
      : _itemType(itemType), _value(std::move(value)) {}

  // Dereferences the handle that Build stores, without a test, so it may be used only after Build.
  IDropItemMediator& Mediator() const { return *_dropItemMediator; }
  // Raises OnItemChange. Change the list first, or listeners will find text and items that
  // disagree.
  void ChangeValue(std::string value);

 private:
  EDropItemType _itemType;
  Vec3 _position{0};
  std::string _value;
  // Its view may already show another backpack.
  bool _isDestroyed = false;
  core::BinderRef<LogicUnit> _binder;
  Handle<IDropItemMediator> _dropItemMediator;
  Handle<IDropItemSyncManager> _dropItemSyncManager;
};

class BackpackDropItem final : public BaseDropItem {
 public:
  // Throws for a contents text that cannot be read.
  BackpackDropItem(EDropItemType itemType, const std::string& value,
                   std::shared_ptr<IInventoryItemFactory> inventoryItemFactory,
                   std::shared_ptr<IWeaponDataProvider> weaponDataProvider);

  int Count() const override { return static_cast<int>(_inventoryItems.size()); }
  // Returns a copy of the list that shares its records. A caller can therefore remove items from
  // the backpack while walking the result, and can pass its pointers back to Take.
  ItemList GetItems() const override { return _inventoryItems; }
  void Take(ICharacter& character, ItemDataPtr item) override;
  void AddInnerItem(ItemDataPtr item) override;
  void RemoveInnerItem(ItemDataPtr item) override;

 private:
  // False when the character has no room for it.
  bool TakeItem(ICharacter& character, const IInventoryItemData& item) const;
  bool TakeWeapon(ICharacter& character, const IInventoryItemData& item) const;

  ItemList _inventoryItems;
  std::shared_ptr<IInventoryItemFactory> _inventoryItemFactory;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
};

}  // namespace ringfall::game
