#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kestrel/support/enum.h"

namespace kestrel {
class Texture;
}

namespace ringfall::game {

KESTREL_ENUM(EInventoryItemType, Weapon, Ammo, AidKit, Armor);

// The plain record of an item: all that a backpack or the network knows of it.
class IInventoryItemData {
 public:
  virtual ~IInventoryItemData() = default;

  // Rounds of ammunition, or an armor's remaining points.
  virtual int Quantity() const = 0;
  // Also the item's key in its table.
  virtual const std::string& Name() const = 0;
  // May be null.
  virtual std::shared_ptr<Texture> Icon() const = 0;
  virtual EInventoryItemType ItemType() const = 0;
  // The sum stays between 0 and the largest int.
  virtual void ChangeQuantity(std::int64_t amount) = 0;
  // Name, type number and quantity, as in "9mm&1&30". Nothing is escaped, so no name may contain
  // "&", nor the list separators "#" and ";".
  virtual std::string Serialize() const = 0;

  void SetQuantity(int quantity) { ChangeQuantity(std::int64_t{quantity} - Quantity()); }
};

class InventoryItemData final : public IInventoryItemData {
 public:
  InventoryItemData(std::string name, std::shared_ptr<Texture> icon, EInventoryItemType itemType,
                    int quantity);
  // Reads what Serialize wrote, and throws for a malformed text. Name and type are not checked.
  explicit InventoryItemData(std::string_view json);

  // For a peer's text: logs a warning and gives null where the constructor throws, except for a
  // damaged icon of the game's own, which halts it.
  static std::shared_ptr<InventoryItemData> TryParse(std::string_view text);

  int Quantity() const override { return _quantity; }
  const std::string& Name() const override { return _name; }
  std::shared_ptr<Texture> Icon() const override { return _icon; }
  EInventoryItemType ItemType() const override { return _itemType; }
  void ChangeQuantity(std::int64_t amount) override;
  std::string Serialize() const override;

 private:
  std::string _name;
  std::shared_ptr<Texture> _icon;
  EInventoryItemType _itemType{};
  int _quantity = 0;
};

}  // namespace ringfall::game
