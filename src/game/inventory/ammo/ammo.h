/*
 * Keeps what is common to a calibre apart from what belongs to one item. An AmmoData record is
 * shared and read-only, while each Ammo is built with item data of its own that starts at the
 * record's Quantity. AmmoFactory gets records through IAmmoDataProvider, whose table has to be
 * loaded before a key is looked up.
 */
#pragma once

#include "game/inventory/items/inventory_item.h"
#include "game/inventory/items/item_table.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// A calibre, from "Jsons/Ammo".
struct AmmoData {
  // Rounds in a new item.
  int Quantity = 0;
  // The inventory window shows the highest first.
  int SortOrder = 0;
  // GetRandomAmmoKey hands this out as a key, so it has to be one that GetAmmoData can find.
  std::string Name;
  std::shared_ptr<Texture> Icon;
  EInventoryItemType Type{};
  KESTREL_JSON(Quantity, SortOrder, Name, Icon, Type);
};
using AmmoDataPtr = std::shared_ptr<const AmmoData>;

// Its quantity is the rounds that remain.
class IAmmo : public virtual IInventoryItem {
 public:
  // Within the class this name means the method and hides the struct, so the type is reached
  // through AmmoDataPtr.
  virtual const AmmoDataPtr& AmmoData() const = 0;
  virtual void SetAmmoData(AmmoDataPtr ammoData) = 0;
};

class Ammo final : public AbstractInventoryItem, public IAmmo {
 public:
  explicit Ammo(AmmoDataPtr ammoData);

  const AmmoDataPtr& AmmoData() const override { return _ammoData; }
  // Replaces the record alone: the name, icon and quantity that the constructor copied into the
  // item data stay as they were.
  void SetAmmoData(AmmoDataPtr ammoData) override { _ammoData = std::move(ammoData); }

 private:
  AmmoDataPtr _ammoData;
};

class IAmmoDataProvider {
 public:
  virtual ~IAmmoDataProvider() = default;

  virtual void LoadData(std::string_view ammoJsonPath) = 0;
  // Throws for an unknown key.
  virtual AmmoDataPtr GetAmmoData(const std::string& ammoKey) const = 0;
  virtual std::vector<AmmoDataPtr> GetAllAmmoData() const = 0;
  virtual std::string GetRandomAmmoKey() const = 0;
};

class AmmoDataProvider final : public IAmmoDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit AmmoDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view ammoJsonPath) override;
  AmmoDataPtr GetAmmoData(const std::string& ammoKey) const override;
  std::vector<AmmoDataPtr> GetAllAmmoData() const override;
  std::string GetRandomAmmoKey() const override;

 private:
  ItemTable<AmmoData> _table;
};

class IAmmoFactory {
 public:
  virtual ~IAmmoFactory() = default;

  virtual std::shared_ptr<IAmmo> CreateAmmo(const std::string& key) const = 0;
};

class AmmoFactory final : public IAmmoFactory {
 public:
  using Inject = Needs<IAmmoDataProvider>;
  explicit AmmoFactory(std::shared_ptr<IAmmoDataProvider> provider);

  std::shared_ptr<IAmmo> CreateAmmo(const std::string& key) const override;

 private:
  std::shared_ptr<IAmmoDataProvider> _provider;
};

}  // namespace ringfall::game
