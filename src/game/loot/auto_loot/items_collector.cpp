/*
 * Picks up useful loot for the local player while the backpack window is open. CollectItemsInArea
 * asks the choosers what to take and reserves those rows in the window. CustomUpdate then waits
 * once and takes the items one by one at a fixed interval, moving each from the loot to the
 * inventory and updating its row. Initialize has to run first, as it creates the choosers and the
 * link to the loot.
 */
#include "game/loot/auto_loot/items_collector.h"

#include "game/characters/player/player.h"
#include "game/inventory/armor/armor.h"
#include "game/loot/take_window/take_backpack_window.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::game {

using RowState = EInventoryGroupBackpackItemState;

ItemsCollector::ItemsCollector(std::shared_ptr<IWeaponDataProvider> weapons,
                               std::shared_ptr<ITakeBackpackWindowController> window,
                               std::shared_ptr<IDropItemMediator> mediator,
                               std::shared_ptr<IDropItemSpawner> spawner,
                               std::shared_ptr<IDropItemSyncManager> sync,
                               std::shared_ptr<liveops::IAnalyticsEvents> analytics)
    : _weaponDataProvider(std::move(weapons)),
      _takeBackpackWindowController(std::move(window)),
      _dropItemMediator(std::move(mediator)),
      _dropItemSpawner(std::move(spawner)),
      _dropItemSyncManager(std::move(sync)),
      _analytics(std::move(analytics)) {}

void ItemsCollector::Initialize(Handle<IPlayer> localPlayer) {
  _inventory = localPlayer->Inventory();
  _loot.emplace(localPlayer, _dropItemMediator, _dropItemSpawner, _dropItemSyncManager);
  // Kept apart as well as in the list, because MakeRoomForArmor asks it again at the time of
  // taking.
  _armorsCollector = std::make_shared<ItemsCollectorBehaviourArmors>(_inventory->Armor());
  // The order here is the order of taking: armors, aid kits, then weapons with their ammunition.
  _choosers = {_armorsCollector,
               std::make_shared<ItemsCollectorBehaviourAidKits>(_inventory->AidKits()),
               std::make_shared<ItemsCollectorBehaviourWeaponsAndAmmo>(
                   _inventory->Weapons(), _inventory->Ammos(), _weaponDataProvider)};
}

void ItemsCollector::CollectItemsInArea(const DropItems& dropItemsInArea) {
  // A row that is not chosen again would stay reserved, and so could never be taken.
  for (const ItemDataPtr& item : std::exchange(_itemsToTake, {})) {
    _takeBackpackWindowController->SetItemViewState(item, RowState::Normal);
  }
  const ItemList allItemsData = ItemsOf(dropItemsInArea);
  for (const auto& chooser : _choosers) {
    std::ranges::copy(chooser->FindItemsToTake(allItemsData), std::back_inserter(_itemsToTake));
  }
  // Comes after the reset above, so an item chosen both times ends up reserved.
  for (const ItemDataPtr& item : _itemsToTake) {
    _takeBackpackWindowController->SetItemViewState(item, RowState::DisabledSelected);
  }
  _takeBackpackWindowController->UpdateItemViewsStates();
  // Each new collection starts the wait again.
  _timerBefore = kWaitBefore;
}

void ItemsCollector::CustomUpdate(float deltaTime) {
  // When the first wait ends, the interval starts in the same call and already loses this frame's
  // time.
  if (_timerBefore && (*_timerBefore -= deltaTime) <= 0) {
    _timerBefore.reset();
    _timerBetween = kWaitBetween;
    _itemsToTakeCounter = 0;
  }
  if (_timerBetween && (*_timerBetween -= deltaTime) <= 0) {
    _timerBetween = kWaitBetween;
    TakeNext();
  }
}

void ItemsCollector::TakeNext() {
  // The timer stops one interval after the last item: with three items, the fourth call finds the
  // counter at 3 and clears it.
  if (_itemsToTakeCounter >= _itemsToTake.size()) {
    _timerBetween.reset();
  } else {
    TryTakeItem(_itemsToTake[_itemsToTakeCounter++]);
  }
}

// A take that empties a backpack can start the collection over, so the item is held by value.
void ItemsCollector::TryTakeItem(ItemDataPtr item) {
  if (!_takeBackpackWindowController->IsOpen()) {
    return;
  }
  // Asks first whether the armor is still on offer, so that no held armor is given up for one that
  // has gone.
  if (item->ItemType() == EInventoryItemType::Armor && _loot->Offers(item)) {
    MakeRoomForArmor(*item);
  }
  // Only a successful take removes the row and counts in the analytics; a refused item stays
  // visible but disabled.
  if (_loot->Take(item)) {
    _takeBackpackWindowController->Remove(item);
    _analytics->AnalyticsBattleFinishController().AddLootTake(1);
  } else {
    _takeBackpackWindowController->SetItemViewState(item, RowState::Disabled);
  }
}

// Compares again, since earlier takes may have changed what is held. If 80 has just replaced 30
// beside a 50, a chosen 40 finds nothing weaker, and no armor is given up.
void ItemsCollector::MakeRoomForArmor(const IInventoryItemData& armor) {
  const auto worse = _armorsCollector->GetWorseArmorInInventory(armor);
  if (worse && _inventory->Armor()->FreeCount() == 0) {
    // The replaced armor joins the loot and gets a row of its own, so it can be picked up again.
    _loot->Put(worse->Data());
    _takeBackpackWindowController->Add(worse->Data());
    _takeBackpackWindowController->UpdateItemViewsStates();
    _inventory->Armor()->Remove(worse);
  }
}

}  // namespace ringfall::game
