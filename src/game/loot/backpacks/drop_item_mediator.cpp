/*
 * Keeps the list of registered backpacks and relays changes of their contents to listeners,
 * without touching the contents itself.
 */
#include "game/loot/backpacks/drop_item_mediator.h"

namespace ringfall::game {

void DropItemMediator::Register(std::shared_ptr<IDropItem> dropItem) {
  if (std::ranges::find(_dropItems, dropItem) == _dropItems.end()) {
    _dropItems.push_back(std::move(dropItem));
  }
}

void DropItemMediator::UnRegister(const std::shared_ptr<IDropItem>& dropItem) {
  // The argument may refer to an element of this very list, so a copy is compared while the erase
  // moves elements about.
  std::erase(_dropItems, std::shared_ptr(dropItem));
}

void DropItemMediator::AddInnerItem(const IDropItem& dropItem, const IInventoryItemData& itemData) {
  OnAddInnerItem(dropItem, itemData);
}

void DropItemMediator::RemoveInnerItem(const IDropItem& dropItem,
                                       const IInventoryItemData& itemData) {
  OnRemoveInnerItem(dropItem, itemData);
}

std::shared_ptr<IDropItem> DropItemMediator::GetDropItemByPosition(const Vec3& position) const {
  // Compares with a tolerance; if several backpacks match, the one registered first wins.
  const auto found = std::ranges::find_if(
      _dropItems, [&](const auto& each) { return NearlyEqual(each->Position(), position); });
  return found == _dropItems.end() ? nullptr : *found;
}

void DropItemMediator::Dispose() {
  // Drops the listeners but leaves the backpacks registered.
  OnItemsCreated.Clear();
  OnAddInnerItem.Clear();
  OnRemoveInnerItem.Clear();
}

}  // namespace ringfall::game
