#pragma once

#include "game/loot/backpacks/drop_item_mediator.h"

namespace ringfall::game {

// Items are told apart by identity: two equal records are two items.
using ItemDataPtr = std::shared_ptr<IInventoryItemData>;
using ItemList = std::vector<ItemDataPtr>;

// Between the items of a contents text, as in "AK47&0&1#7.62mm&1&30".
inline constexpr char kContentsSeparator = '#';

std::string ContentsToText(const ItemList& items);
// Throws for an empty text or a malformed item.
ItemList ParseContents(std::string_view text);

// What the backpacks hold, in their order.
ItemList ItemsOf(const DropItems& dropItems);
bool HasItem(const ItemList& items, const ItemDataPtr& item);

}  // namespace ringfall::game
