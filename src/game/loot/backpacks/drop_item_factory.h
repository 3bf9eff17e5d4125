/*
 * Declares how backpacks are made, either with drawn contents or from a given position and text.
 * Whichever call is used, the caller gets an object that the mediator does not know yet, and has
 * to call Build on it before it can be found by position.
 */
#pragma once

#include "game/loot/backpacks/drop_item.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class IInventoryItemFactory;
class IVesselParentStorage;
class IWeaponDataProvider;
class LootTables;

// Makes a backpack with its pooled object. It is not built yet, so the caller has to hold it.
class IDropItemFactory {
 public:
  virtual ~IDropItemFactory() = default;

  // With random contents, at the origin.
  virtual std::shared_ptr<IDropItem> CreateDropStartItem() = 0;
  // For contents that are already known, such as an entry of the room's list. The text is parsed
  // at once, so one that cannot be read throws here.
  virtual std::shared_ptr<IDropItem> CreateDropStartItem(const Vec3& position,
                                                         const std::string& value) = 0;
  // Parses its text in the same way, but gives the backpack the player type and the other
  // template.
  virtual std::shared_ptr<IDropItem> CreateDropCharacterItem(const Vec3& position,
                                                             const std::string& value) = 0;
};

class DropItemFactory final : public IDropItemFactory {
 public:
  // These names are looked up at run time by the pool and the parent storage, so renaming one here
  // means renaming its counterpart too.
  static constexpr char kStartTemplate[] = "BackpackDropItemGold";
  static constexpr char kPlayerTemplate[] = "BackpackDropItemSilver";
  static constexpr char kParentName[] = "_DropItemsParent";

  using Inject = Needs<IVesselParentStorage, IWeaponDataProvider, IInventoryItemFactory, LootTables,
                       core::IPoolWrapper>;
  DropItemFactory(std::shared_ptr<IVesselParentStorage> parents,
                  std::shared_ptr<IWeaponDataProvider> weapons,
                  std::shared_ptr<IInventoryItemFactory> itemFactory,
                  std::shared_ptr<LootTables> tables, std::shared_ptr<core::IPoolWrapper> pools);

  std::shared_ptr<IDropItem> CreateDropStartItem() override;
  std::shared_ptr<IDropItem> CreateDropStartItem(const Vec3& position,
                                                 const std::string& value) override;
  std::shared_ptr<IDropItem> CreateDropCharacterItem(const Vec3& position,
                                                     const std::string& value) override;

 private:
  std::shared_ptr<IDropItem> Create(EDropItemType type, std::string_view templateName,
                                    const Vec3& position, const std::string& value);

  std::shared_ptr<IVesselParentStorage> _parents;
  // This and the item factory are handed on to each new backpack, which shares their ownership and
  // needs them later to take items.
  std::shared_ptr<IWeaponDataProvider> _weapons;
  std::shared_ptr<IInventoryItemFactory> _itemFactory;
  std::shared_ptr<LootTables> _tables;
  std::shared_ptr<core::IPoolWrapper> _pools;
};

}  // namespace ringfall::game
