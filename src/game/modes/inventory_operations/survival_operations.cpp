/*
 * Adds to the shared inventory operations what Survival needs: start backpacks, aid kits,
 * auto-loot and counts for daily tasks and analytics. Initialize resolves the services, runs Start
 * and arranges for the start backpacks. From then on the shared code calls the hooks here as
 * backpacks are opened, offered and taken from, while CustomUpdate ticks the auto-loot and the aid
 * kits.
 */
#include "game/modes/inventory_operations/survival_operations.h"

#include "game/inventory/aid_kits/aid_kits_controller.h"
#include "game/loot/auto_loot/items_collector.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/modes/round/landing_area_round.h"
#include "liveops/ab_tests/first_drop_item_good_weapon.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "liveops/daily_tasks/progress_storage.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

void InventoryOperationsSurvival::Initialize(Handle<IPlayer> localPlayer) {
  // Resolved before Start, because its subscriptions can lead to the hooks, which use these
  // services without a check.
  _aidKitsController = Get<IAidKitsController>();
  _itemsCollector = Get<IItemsCollector>();
  _dailyTasksProgressStorage = Get<liveops::IDailyTasksProgressStorage>();
  _analytics = Get<liveops::IAnalyticsEvents>();
  _aBTestFirstDropItemGoodWeapon = Get<liveops::IABTestFirstDropItemGoodWeapon>();
  Start(localPlayer, Get<IDropItemSyncManager>());

  const Delegate<> spawn{this, &InventoryOperationsSurvival::SpawnStartBackpacksIfNone};
  // The master may change before the old one has spawned the backpacks, so the new one gets the
  // chance as well.
  Get<services::INetworkEventSystem>()->OnChangeMaster.Add(this, [spawn] { spawn(); });
  Get<IGameRoundLandingAreaController>()->AddOnComplete(spawn);
  _aidKitsController->Initialize(localPlayer);
  _itemsCollector->Initialize(localPlayer);
}

void InventoryOperationsSurvival::TryToUseAidKit() {
  _aidKitsController->TryToUseAidKit();
}

void InventoryOperationsSurvival::CustomUpdate(float deltaTime) {
  _itemsCollector->CustomUpdate(deltaTime);
  _aidKitsController->CustomUpdate(deltaTime);
}

void InventoryOperationsSurvival::Dispose() {
  InventoryOperations::Dispose();
  // Null if Initialize has not run.
  if (_aidKitsController) {
    _aidKitsController->Dispose();
  }
}

void InventoryOperationsSurvival::SpawnStartBackpacksIfNone() {
  // Both conditions matter. Without the first, every client would add its own 60 backpacks;
  // without the second, a change of master after the landing phase would add 60 more to those
  // already there.
  if (Get<services::INetworkProperties>()->LocalPlayerIsMaster() &&
      Get<IDropItemMediator>()->Count() == 0) {
    Get<IDropItemSpawner>()->CreateAndSpawnDropItems(kStartBackpacksCount);
  }
}

void InventoryOperationsSurvival::OnOpening(const DropItems& inRange) {
  using enum liveops::EDailyTasksType;
  _aBTestFirstDropItemGoodWeapon->TryAddWeaponToFirstDropItem(inRange);
  for (const auto& backpack : inRange) {
    const bool isStart = backpack->ItemType() == EDropItemType::WeaponBackpackStart;
    // Every backpack in reach counts, and any that is not a start backpack counts as a player's.
    // Two start backpacks and one other add 2 to the first task and 1 to the second.
    _dailyTasksProgressStorage->AddProgress(isStart ? OpenStartDropItem : OpenPlayerDropItem, 1);
  }
}

void InventoryOperationsSurvival::OnOffered(const DropItems& inRange) {
  // Offer calls this after each draw, so the collection runs on opening the window and again after
  // a weapon swap.
  _itemsCollector->CollectItemsInArea(inRange);
}

void InventoryOperationsSurvival::OnTaken() {
  // Counts successful takes, one for each item, whatever quantity the item holds.
  _analytics->AnalyticsBattleFinishController().AddLootTake(1);
}

}  // namespace ringfall::game
