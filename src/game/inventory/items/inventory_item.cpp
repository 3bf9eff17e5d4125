/*
 * Keeps an item's record and the items held inside it, in the order in which they were pushed.
 */
#include "game/inventory/items/inventory_item.h"

#include "kestrel/support/error.h"

namespace ringfall::game {

AbstractInventoryItem::AbstractInventoryItem(std::shared_ptr<IInventoryItemData> data)
    : _data(std::move(data)) {}

void AbstractInventoryItem::PushItem(std::shared_ptr<IInventoryItem> item) {
  _containedItems.push_back(std::move(item));
}

void AbstractInventoryItem::PopItem(const std::shared_ptr<IInventoryItem>& item) {
  // Compares pointers, so another item of the same name does not match. Of an item pushed twice,
  // only the earlier entry goes.
  const auto found = std::ranges::find(_containedItems, item);
  if (found == _containedItems.end()) {
    throw Error("Error. Item name: {}, type: {}, not contains", item->Name(), item->ItemType());
  }
  _containedItems.erase(found);
}

}  // namespace ringfall::game
