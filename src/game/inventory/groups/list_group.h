/*
 * Keeps items in a growing list where an index is just the current position: taking one out moves
 * the later ones down. PushItem and PopItem change the list first and then tell listeners the item
 * and its index. The maximum is a figure for callers, who compare FreeCount before pushing, and a
 * bound for lookups. Do not hold an index across a PopItem.
 */
#pragma once

#include "game/inventory/items/inventory_item.h"
#include "kestrel/support/error.h"

namespace ringfall::game {

// Items in a list that closes its gaps.
template <class TInventoryItem>
class IInventoryGroup : public virtual IDisposable {
 public:
  using Item = std::shared_ptr<TInventoryItem>;

  virtual int ItemsCount() const = 0;
  virtual int FreeCount() const = 0;
  virtual int MaxItemsCount() const = 0;
  virtual const std::vector<Item>& GetContainsItems() const = 0;
  // These two give null for no item.
  virtual Item GetFirstItem(std::string_view name) const = 0;
  virtual Item GetInventoryItemByIndex(int index) const = 0;
  // Only replaces, and raises nothing.
  virtual void SetInventoryItemByIndex(int index, Item item) = 0;
  // The caller minds the capacity.
  virtual void PushItem(Item item) = 0;
  // Disposes the item.
  virtual void PopItem(Item item) = 0;
  virtual void RemoveAll() = 0;
  virtual void ChangeItemQuantity(Item item) = 0;

  OnInvetoryItemDelegate<TInventoryItem> OnAddItem;
  OnInvetoryItemDelegate<TInventoryItem> OnRemoveItem;
  OnInvetoryItemDelegate<TInventoryItem> OnChangeQuantity;
};

template <class TInventoryItem>
class InventoryGroup final : public IInventoryGroup<TInventoryItem> {
 public:
  using Item = std::shared_ptr<TInventoryItem>;

  explicit InventoryGroup(int maxItemsCount) : _maxItemsCount(maxItemsCount) {}

  int ItemsCount() const override { return static_cast<int>(_items.size()); }
  // Goes below zero if callers push past the maximum: three items with a maximum of 2 give -1.
  int FreeCount() const override { return _maxItemsCount - ItemsCount(); }
  int MaxItemsCount() const override { return _maxItemsCount; }
  const std::vector<Item>& GetContainsItems() const override { return _items; }

  Item GetFirstItem(std::string_view name) const override {
    const auto found = std::ranges::find(_items, name, &TInventoryItem::Name);
    return found == _items.end() ? nullptr : *found;
  }

  Item GetInventoryItemByIndex(int index) const override {
    // An index within the maximum but past the last item is an empty place. With a maximum of 5
    // and two items, 3 gives null and 5 throws.
    if (index >= _maxItemsCount) {
      throw Error("The index exceeds the maximum number of items");
    }
    return index < ItemsCount() ? _items.at(index) : nullptr;
  }

  void SetInventoryItemByIndex(int index, Item item) override {
    // An index past the last item is ignored, so this cannot lengthen the list.
    if (index < ItemsCount()) {
      _items.at(index) = std::move(item);
    }
  }

  void PushItem(Item item) override {
    if (item) {
      _items.push_back(item);
      this->OnAddItem(item, IndexOf(item));
    }
  }

  void PopItem(Item item) override {
    if (!item) {
      return;
    }
    item->Dispose();
    // Found before the erase, so listeners learn where the item was. An item that is not in the
    // list is still disposed and is reported with -1.
    const int index = IndexOf(item);
    if (index >= 0) {
      _items.erase(_items.begin() + index);
    }
    this->OnRemoveItem(item, index);
  }

  void RemoveAll() override {
    // Walks a copy, because PopItem erases from _items and would upset a loop over it.
    for (const Item& item : std::vector(_items)) {
      PopItem(item);
    }
  }

  void ChangeItemQuantity(Item item) override { this->OnChangeQuantity(item, IndexOf(item)); }

  void Dispose() override {
    this->OnAddItem.Clear();
    this->OnRemoveItem.Clear();
  }

 private:
  int IndexOf(const Item& item) const {
    // Compares pointers, so two items of the same name are told apart.
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
  }

  int _maxItemsCount;
  std::vector<Item> _items;
};

}  // namespace ringfall::game
