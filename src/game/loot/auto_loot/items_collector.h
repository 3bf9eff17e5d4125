/*
 * Declares a collector that works through a queue of chosen items over many updates instead of in
 * a single call. Initialize brings the local player, CollectItemsInArea brings the backpacks in
 * reach, and CustomUpdate brings the elapsed time. The queue, the position in it and the two
 * timers are members, so a pass keeps its state from one update to the next.
 */
#pragma once

#include "core/lifecycle/updatable.h"
#include "game/loot/auto_loot/choosers.h"
#include "game/loot/backpacks/loot_in_reach.h"
#include "kestrel/support/container.h"

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::game {

class IPlayer;
class ITakeBackpackWindowController;

// Survival's auto-loot: reserves the useful rows of the take window, then takes them one by one.
class IItemsCollector : public core::IUpdatable {
 public:
  virtual void Initialize(Handle<IPlayer> localPlayer) = 0;
  // Chooses anew, and starts over. The window must show these backpacks.
  virtual void CollectItemsInArea(const DropItems& dropItemsInArea) = 0;
};

class ItemsCollector final : public IItemsCollector, public Listener {
 public:
  // Seconds.
  static constexpr float kWaitBefore = 0.3f;
  static constexpr float kWaitBetween = 0.3f;

  using Inject = Needs<IWeaponDataProvider, ITakeBackpackWindowController, IDropItemMediator,
                       IDropItemSpawner, IDropItemSyncManager, liveops::IAnalyticsEvents>;
  ItemsCollector(std::shared_ptr<IWeaponDataProvider> weapons,
                 std::shared_ptr<ITakeBackpackWindowController> window,
                 std::shared_ptr<IDropItemMediator> mediator,
                 std::shared_ptr<IDropItemSpawner> spawner,
                 std::shared_ptr<IDropItemSyncManager> sync,
                 std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  void Initialize(Handle<IPlayer> localPlayer) override;
  void CollectItemsInArea(const DropItems& dropItemsInArea) override;
  void CustomUpdate(float deltaTime) override;

 private:
  void TakeNext();
  void TryTakeItem(ItemDataPtr item);
  void MakeRoomForArmor(const IInventoryItemData& armor);

  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<ITakeBackpackWindowController> _takeBackpackWindowController;
  std::shared_ptr<IDropItemMediator> _dropItemMediator;
  std::shared_ptr<IDropItemSpawner> _dropItemSpawner;
  std::shared_ptr<IDropItemSyncManager> _dropItemSyncManager;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  // Not injected: the constructor takes no inventory, and the player arrives only with Initialize.
  std::shared_ptr<IInventory> _inventory;
  // Optional, because the collector is constructed before a player or backpacks are known.
  std::optional<LootInReach> _loot;
  std::shared_ptr<ItemsCollectorBehaviourArmors> _armorsCollector;
  // In the order of taking.
  std::vector<std::shared_ptr<IItemsCollectorBehaviour>> _choosers;
  // Shares ownership of the records, so a queued item stays alive after its backpack has let go of
  // it. Being queued does not prove that it can still be taken.
  ItemList _itemsToTake;
  std::size_t _itemsToTakeCounter = 0;
  // An empty timer differs from one at zero, so "no wait is running" can be told from "the wait is
  // over".
  std::optional<float> _timerBefore;
  std::optional<float> _timerBetween;
};

}  // namespace ringfall::game
