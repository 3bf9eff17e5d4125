/*
 * Separates the fixed description of an armor from the single items that wear out. ArmorData is
 * shared and read-only; each Armor points to its record and is built with item data that starts at
 * RestoredArmor. The provider's table has to be loaded before ArmorFactory can make anything by
 * key.
 */
#pragma once

#include "game/inventory/items/inventory_item.h"
#include "game/inventory/items/item_table.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// From "Jsons/Armor".
struct ArmorData {
  std::string Name;
  std::shared_ptr<Texture> Icon;
  // The points of a new item.
  int RestoredArmor = 0;
  // 0 to 1, for each backpack placed at the start of a match.
  float ChanceToDrop = 0;
  KESTREL_JSON(Name, Icon, RestoredArmor, ChanceToDrop);
};
using ArmorDataPtr = std::shared_ptr<const ArmorData>;

// Its quantity is the points that remain.
class IArmor : public virtual IInventoryItem {
 public:
  // The record's RestoredArmor stays the full value of a new item, so it can differ from the
  // item's quantity once that has been worn down.
  virtual const ArmorDataPtr& ArmorData() const = 0;
};

class Armor final : public AbstractInventoryItem, public IArmor {
 public:
  explicit Armor(ArmorDataPtr armorData);

  // Refers to the member itself; copy the pointer to keep the record longer than the item.
  const ArmorDataPtr& ArmorData() const override { return _armorData; }

 private:
  ArmorDataPtr _armorData;
};

class IArmorDataProvider {
 public:
  virtual ~IArmorDataProvider() = default;

  virtual void LoadData(std::string_view armorJsonPath) = 0;
  // Throws for an unknown key.
  virtual ArmorDataPtr GetArmorData(const std::string& armorKey) const = 0;
  // Hands back a vector of its own, though the records in it are shared.
  virtual std::vector<ArmorDataPtr> GetAllArmorsData() const = 0;
};

class ArmorDataProvider final : public IArmorDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit ArmorDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view armorJsonPath) override;
  ArmorDataPtr GetArmorData(const std::string& armorKey) const override;
  std::vector<ArmorDataPtr> GetAllArmorsData() const override;

 private:
  ItemTable<ArmorData> _table;
};

class IArmorFactory {
 public:
  virtual ~IArmorFactory() = default;

  virtual std::shared_ptr<IArmor> CreateArmor(const std::string& key) const = 0;
};

class ArmorFactory final : public IArmorFactory {
 public:
  using Inject = Needs<IArmorDataProvider>;
  explicit ArmorFactory(std::shared_ptr<IArmorDataProvider> provider);

  std::shared_ptr<IArmor> CreateArmor(const std::string& key) const override;

 private:
  std::shared_ptr<IArmorDataProvider> _provider;
};

}  // namespace ringfall::game
