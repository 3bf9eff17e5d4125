#pragma once

#include <vector>

#include "game/inventory/items/item_data.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::game {

// Anything that a character carries. Its group holds it, and disposes it on removal.
class IInventoryItem : public virtual IDisposable {
 public:
  virtual const std::shared_ptr<IInventoryItemData>& Data() const = 0;
  virtual EInventoryItemType ItemType() const = 0;
  virtual const std::string& Name() const = 0;
  virtual int Quantity() const = 0;

  // Items inside this one. PopItem throws for one that is not.
  virtual const std::vector<std::shared_ptr<IInventoryItem>>& GetContainedItems() const = 0;
  virtual void PushItem(std::shared_ptr<IInventoryItem> item) = 0;
  virtual void PopItem(const std::shared_ptr<IInventoryItem>& item) = 0;
};

// A group's event, with the item and the index of its slot.
template <class TInventoryItem>
using OnInvetoryItemDelegate = Event<const std::shared_ptr<TInventoryItem>&, int>;

class AbstractInventoryItem : public virtual IInventoryItem, public Listener {
 public:
  const std::shared_ptr<IInventoryItemData>& Data() const final { return _data; }
  EInventoryItemType ItemType() const final { return _data->ItemType(); }
  const std::string& Name() const final { return _data->Name(); }
  int Quantity() const final { return _data->Quantity(); }

  const std::vector<std::shared_ptr<IInventoryItem>>& GetContainedItems() const final {
    return _containedItems;
  }
  void PushItem(std::shared_ptr<IInventoryItem> item) final;
  void PopItem(const std::shared_ptr<IInventoryItem>& item) final;
  void Dispose() override {}

 protected:
  explicit AbstractInventoryItem(std::shared_ptr<IInventoryItemData> data);

 private:
  std::shared_ptr<IInventoryItemData> _data;
  std::vector<std::shared_ptr<IInventoryItem>> _containedItems;
};

}  // namespace ringfall::game
