/*
 * Turns item records into short texts and back. The icon does not travel in the text: parsing
 * reads the name and the two numbers first and then loads the icon that belongs to them.
 */
#include "game/inventory/items/item_data.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/texture.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"
#include "kestrel/support/math.h"
#include "kestrel/support/text.h"

namespace ringfall::game {

namespace {
constexpr char kSeparator = '&';

int NumberAt(const std::vector<std::string>& pieces, std::size_t index) {
  // A missing piece and one that is no number end in the same error.
  const auto number = index < pieces.size() ? ParseInt(pieces[index]) : std::nullopt;
  if (!number) {
    throw Error("Error. An item text is a name and two numbers.");
  }
  return *number;
}

// The name may be a peer's, and must not steer the path.
std::shared_ptr<Texture> LoadIcon(EInventoryItemType type, const std::string& name) {
  // A name such as "a/b" or "a..b" only costs the record its icon; the record is still made and
  // keeps the name.
  if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos) {
    return nullptr;
  }
  return Resources::Load<Texture>(fmt::format("ItemsIcons/{}/{}", type, name));
}
}  // namespace

InventoryItemData::InventoryItemData(std::string name, std::shared_ptr<Texture> icon,
                                     EInventoryItemType itemType, int quantity)
    : _name(std::move(name)), _icon(std::move(icon)), _itemType(itemType), _quantity(quantity) {}

InventoryItemData::InventoryItemData(std::string_view json) {
  if (json.empty()) {
    throw Error("Erorr. Invalid json: {}", json);
  }
  const auto pieces = Split(json, kSeparator);
  _name = pieces[0];
  _itemType = static_cast<EInventoryItemType>(NumberAt(pieces, 1));
  _quantity = NumberAt(pieces, 2);
  // Comes last because the path is built from the type and name read above.
  _icon = LoadIcon(_itemType, _name);
}

std::shared_ptr<InventoryItemData> InventoryItemData::TryParse(std::string_view text) {
  try {
    return std::make_shared<InventoryItemData>(text);
  } catch (const DamagedFile&) {
    throw;  // The item is fine; the game's own icon is not.
  } catch (const Error& error) {
    Log::Warning("Warning. Skipped a malformed item: {}", error.what());
    return nullptr;
  }
}

void InventoryItemData::ChangeQuantity(std::int64_t amount) {
  // The sum is formed in 64 bits and narrowed afterwards. A quantity of 30 and an amount of -50
  // give -20, which is stored as 0.
  _quantity = std::max(0, SaturateToInt(_quantity + amount));
}

std::string InventoryItemData::Serialize() const {
  // The order must match the piece indexes that the constructor reads: 0 for the name, 1 for the
  // type, 2 for the quantity.
  return fmt::format("{}{}{}{}{}", _name, kSeparator, static_cast<int>(_itemType), kSeparator,
                     _quantity);
}

}  // namespace ringfall::game
