#pragma once

#include "game/inventory/items/item_data.h"
#include "game/loot/backpacks/drop_item.h"

namespace ringfall::game {

using DropItems = std::vector<std::shared_ptr<IDropItem>>;

// Holds every backpack of a match. Whoever wants a change of contents mirrored reports it here.
class IDropItemMediator : public virtual IDisposable {
 public:
  using InnerItemEvent = Event<const IDropItem&, const IInventoryItemData&>;

  virtual void Register(std::shared_ptr<IDropItem> dropItem) = 0;
  virtual void UnRegister(const std::shared_ptr<IDropItem>& dropItem) = 0;
  // These two only raise their events: the backpack changes its contents itself.
  virtual void AddInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData) = 0;
  virtual void RemoveInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData) = 0;
  virtual int Count() const = 0;
  // The position is a backpack's identity between clients. Null when there is none.
  virtual std::shared_ptr<IDropItem> GetDropItemByPosition(const Vec3& position) const = 0;
  // The live list, oldest first.
  virtual const DropItems& GetDropItems() const = 0;
  virtual void RaiseOnItemsCreated() = 0;

  Event<> OnItemsCreated;
  InnerItemEvent OnAddInnerItem;
  InnerItemEvent OnRemoveInnerItem;
};

class DropItemMediator final : public IDropItemMediator, public Listener {
 public:
  void Register(std::shared_ptr<IDropItem> dropItem) override;
  void UnRegister(const std::shared_ptr<IDropItem>& dropItem) override;
  void AddInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData) override;
  void RemoveInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData) override;
  int Count() const override { return static_cast<int>(_dropItems.size()); }
  std::shared_ptr<IDropItem> GetDropItemByPosition(const Vec3& position) const override;
  const DropItems& GetDropItems() const override { return _dropItems; }
  void RaiseOnItemsCreated() override { OnItemsCreated(); }
  void Dispose() override;

 private:
  DropItems _dropItems;
};

}  // namespace ringfall::game
