/*
 * Keeps items of one kind at fixed indexes, so taking one out leaves a gap and moves no other.
 * Changes go through Push, Remove, Transpose or SetInventoryItemByIndex, which tell listeners the
 * item and its index, or the two indexes exchanged. Items are found by pointer, and a null pointer
 * stands for an empty slot, which is why a search for null finds room. Sort packs the items to the
 * front without an event, so whoever shows the slots has to read them again afterwards.
 */
#pragma once

#include <functional>

#include "game/inventory/groups/slots.h"
#include "game/inventory/items/inventory_item.h"

namespace ringfall::game {

// Fixed slots for one kind of item. Nothing stacks: each item takes a slot of its own.
template <class TInventoryItem>
class IInventoryGroupAdvanced : public virtual IDisposable {
 public:
  using Item = std::shared_ptr<TInventoryItem>;
  using Comparison = std::function<int(const TInventoryItem&, const TInventoryItem&)>;

  virtual int ItemsCount() const = 0;
  virtual int FreeCount() const = 0;
  virtual int MaxItemsCount() const = 0;
  virtual bool CheckAvailablePush(const Item& item) const = 0;
  // These three give the slot's index, or -1. Push takes the lowest empty slot; Remove disposes.
  virtual int GetIndexByItem(const Item& item) const = 0;
  virtual int Push(Item item) = 0;
  virtual int Remove(Item item) = 0;
  virtual void RemoveAll() = 0;
  // These two give null for no item.
  virtual Item GetByName(std::string_view name) const = 0;
  // An index out of range throws instead of giving null.
  virtual Item GetItem(int index) const = 0;
  // A copy, in slot order.
  virtual std::vector<Item> GetContainsItems() const = 0;
  // Raises its events before the slot changes, and does not dispose what it replaces.
  virtual void SetInventoryItemByIndex(int index, Item item) = 0;
  // False, with nothing moved or raised, when either index is out of range.
  virtual bool Transpose(int firstIndex, int secondIndex) = 0;
  virtual bool Transpose(const Item& first, const Item& second) = 0;
  // For whoever has changed an item's quantity: raises OnChangeQuantity.
  virtual void OnChangeItemQuantity(Item item) = 0;
  // The greatest item first and empty slots last. Raises nothing.
  virtual void Sort(const Comparison& comparison) = 0;

  OnInvetoryItemDelegate<TInventoryItem> OnAddItem;
  OnInvetoryItemDelegate<TInventoryItem> OnRemoveItem;
  OnInvetoryItemDelegate<TInventoryItem> OnChangeQuantity;
  Event<int, int> OnChangeOrder;
};

template <class TInventoryItem>
class InventoryGroupAdvanced final : public IInventoryGroupAdvanced<TInventoryItem> {
 public:
  using Item = std::shared_ptr<TInventoryItem>;
  using typename IInventoryGroupAdvanced<TInventoryItem>::Comparison;

  explicit InventoryGroupAdvanced(int maxItemsCount) : _slots(maxItemsCount) {}

  int ItemsCount() const override { return MaxItemsCount() - FreeCount(); }
  int FreeCount() const override { return _slots.FreeCount(_slots.All()); }
  int MaxItemsCount() const override { return _slots.All().Length(); }
  bool CheckAvailablePush(const Item&) const override { return FreeCount() > 0; }
  int GetIndexByItem(const Item& item) const override { return _slots.IndexOf(item, _slots.All()); }

  int Push(Item item) override {
    // Searching for null gives the lowest empty slot, or -1 when full. A null item must not get
    // that far, or it would be reported as added.
    const int index = item ? GetIndexByItem(nullptr) : -1;
    if (index >= 0) {
      _slots.At(index) = item;
      this->OnAddItem(item, index);
    }
    return index;
  }

  int Remove(Item item) override {
    // Without the test for null the search would find an empty slot, and Dispose would be called
    // on nothing.
    const int index = item ? GetIndexByItem(item) : -1;
    if (index >= 0) {
      item->Dispose();
      _slots.At(index) = nullptr;
      // Listeners get an item that is already disposed and see its slot already empty.
      this->OnRemoveItem(item, index);
    }
    return index;
  }

  void RemoveAll() override {
    // Remove leaves a gap and shifts nothing, so counting upwards skips no item. Empty slots give
    // null, which Remove ignores.
    for (int index = 0; index < MaxItemsCount(); ++index) {
      Remove(GetItem(index));
    }
    _slots.Clear();
  }

  Item GetByName(std::string_view name) const override {
    return _slots.Find([name](const TInventoryItem& item) { return item.Name() == name; });
  }
  Item GetItem(int index) const override { return _slots.At(index); }
  std::vector<Item> GetContainsItems() const override { return _slots.Held(_slots.All()); }

  void SetInventoryItemByIndex(int index, Item item) override {
    // GetItem throws for an index out of range, so a bad index raises no event. Listeners that
    // read the slot still find the old item there.
    if (const Item replaced = GetItem(index)) {
      this->OnRemoveItem(replaced, index);
    }
    if (item) {
      this->OnAddItem(item, index);
    }
    _slots.At(index) = std::move(item);
  }

  bool Transpose(int firstIndex, int secondIndex) override {
    if (!_slots.All().Has(firstIndex) || !_slots.All().Has(secondIndex)) {
      return false;
    }
    _slots.Swap(firstIndex, secondIndex);
    this->OnChangeOrder(firstIndex, secondIndex);
    return true;
  }
  bool Transpose(const Item& first, const Item& second) override {
    // Null stands for the lowest empty slot here, so an item paired with null moves there. An item
    // that is not held gives -1 and the exchange is refused.
    return Transpose(GetIndexByItem(first), GetIndexByItem(second));
  }

  void OnChangeItemQuantity(Item item) override {
    // The index is -1 for an item that the group does not hold.
    this->OnChangeQuantity(item, GetIndexByItem(item));
  }

  void Sort(const Comparison& comparison) override {
    auto items = GetContainsItems();
    // The first pass brings the smallest item to the front; each later pass inserts its item into
    // the descending run before it, which leaves the smallest at the run's end. So 3, 1, 2 becomes
    // 1, 3, 2, then 3, 1, 2, then 3, 2, 1.
    for (Item& first : items) {
      for (Item& second : items) {
        if (&first != &second && comparison(*first, *second) > 0) {
          first.swap(second);
        }
      }
    }
    // The copy has no gaps, so without this an item from a later slot would also stay in its old
    // place. Items in slots 0, 2 and 4 end up in 0 to 2.
    _slots.Clear();
    for (int index = 0; index < std::ssize(items); ++index) {
      _slots.At(index) = items[index];
    }
  }

  // Only lets the listeners go: the items stay in their slots and are not disposed.
  void Dispose() override {
    this->OnAddItem.Clear();
    this->OnRemoveItem.Clear();
    this->OnChangeQuantity.Clear();
    this->OnChangeOrder.Clear();
  }

 private:
  Slots<TInventoryItem> _slots;
};

}  // namespace ringfall::game
