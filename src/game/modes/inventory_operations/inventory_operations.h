#pragma once

#include "core/lifecycle/updatable.h"
#include "game/loot/backpacks/loot_in_reach.h"
#include "game/modes/container_user.h"
#include "game/modes/game_window_type.h"

namespace ringfall::game {

class IArmorController;
class IHudController;
class IInventoryWindow;
class IPlayer;
class ITakeBackpackWindowController;
class IWeaponDataProvider;
class IWeaponSelector;

// Connects the local player's inventory with the backpacks in the world: opens the take window near
// them, takes and swaps what is chosen, puts down what is thrown out, and drops everything on
// death.
class IInventoryOperations : public core::IUpdatable, public virtual IDisposable {
 public:
  // Resolves its services, so the mode must have bound its own by now.
  virtual void Initialize(Handle<IPlayer> localPlayer) = 0;
  // For the action button. Does nothing when no backpack is in reach.
  virtual void OpenAndCollectDropItems() = 0;
};

// What Survival and the training ground do alike. Each mode's class adds its interface.
class InventoryOperations : public virtual IInventoryOperations,
                            public Listener,
                            protected ContainerUser {
 public:
  void OpenAndCollectDropItems() final;
  void Dispose() override;

 protected:
  explicit InventoryOperations(Handle<Container> container) : ContainerUser(std::move(container)) {}

  // Without `sync`, new backpacks stay unknown to the other clients.
  void Start(Handle<IPlayer> localPlayer, std::shared_ptr<IDropItemSyncManager> sync);

  // Before the window shows these backpacks, and whenever it has been drawn for a new choice.
  virtual void OnOpening(const DropItems& /*inRange*/) {}
  virtual void OnOffered(const DropItems& /*inRange*/) {}
  virtual void OnTaken() {}

 private:
  void OnDropItemsArea(bool inArea);
  void Offer();
  void RedrawIfOpen();
  bool AreResultsShown() const;
  void OnTakeSelectedItems(const ItemList& items);
  bool NeedsSwap(const IInventoryItemData& item) const;
  void TakeItem(const ItemDataPtr& item);
  void ChangeCurrentWeaponToSelected(const ItemDataPtr& item);
  void OnThrowItemFromInventory(const ItemDataPtr& item);
  void LocalPlayerOnDie();

  Handle<IPlayer> _localPlayer;
  std::optional<LootInReach> _loot;
  std::shared_ptr<IArmorController> _armorController;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<IInventoryWindow> _inventoryWindow;
  std::shared_ptr<ITakeBackpackWindowController> _takeBackpackWindow;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<IWeaponSelector> _weaponSelector;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  // From a throw until no backpack is in reach, the window does not open by itself.
  bool _isThrownFromBackpack = false;
};

}  // namespace ringfall::game
