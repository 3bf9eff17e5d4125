/*
 * Turns item lists into separated text and back, and gathers or searches lists by pointer. Parsing
 * makes new records, so HasItem does not find them in the list that the text came from.
 */
#include "game/loot/backpacks/contents.h"

#include "kestrel/support/text.h"

namespace ringfall::game {

std::string ContentsToText(const ItemList& items) {
  std::vector<std::string> texts;
  for (const ItemDataPtr& item : items) {
    texts.push_back(item->Serialize());
  }
  // A single char has no terminator, so its length is given explicitly.
  return Join(texts, {&kContentsSeparator, 1});
}

ItemList ParseContents(std::string_view text) {
  ItemList items;
  for (const std::string& piece : Split(text, kContentsSeparator)) {
    items.push_back(std::make_shared<InventoryItemData>(piece));
  }
  return items;
}

ItemList ItemsOf(const DropItems& dropItems) {
  ItemList items;
  for (const auto& dropItem : dropItems) {
    std::ranges::copy(dropItem->GetItems(), std::back_inserter(items));
  }
  return items;
}

bool HasItem(const ItemList& items, const ItemDataPtr& item) {
  return std::ranges::find(items, item) != items.end();
}

}  // namespace ringfall::game
