/*
 * Moves items between the local player's inventory and the backpacks in reach. Start resolves the
 * services and subscribes to death, drop areas and throws, so it has to run before the window is
 * opened or anything is taken. Coming near a backpack can open the take window, whose choices
 * return to OnTakeSelectedItems to be taken or swapped in. Thrown items go the other way, into a
 * backpack, and so does a copy of the item list when the player dies.
 */
#include "game/modes/inventory_operations/inventory_operations.h"

#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/armor/armor_controller.h"
#include "game/inventory/inventory.h"
#include "game/inventory/selector/weapon_selector.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/loot/take_window/take_backpack_window.h"

namespace ringfall::game {

using Self = InventoryOperations;

void InventoryOperations::Start(Handle<IPlayer> localPlayer,
                                std::shared_ptr<IDropItemSyncManager> sync) {
  _localPlayer = std::move(localPlayer);
  _loot.emplace(_localPlayer, Get<IDropItemMediator>(), Get<IDropItemSpawner>(), std::move(sync));
  _armorController = Get<IArmorController>();
  _hudController = Get<IHudController>();
  _inventoryWindow = Get<IInventoryWindow>();
  _takeBackpackWindow = Get<ITakeBackpackWindowController>();
  _weaponDataProvider = Get<IWeaponDataProvider>();
  _weaponSelector = Get<IWeaponSelector>();
  _windowFsm = Get<IGameWindowFsm>();

  _localPlayer->Model()->OnDie.Add(this, &Self::LocalPlayerOnDie);
  _localPlayer->AvatarHittingController()->OnDropItemsArea.Add(this, &Self::OnDropItemsArea);
  _inventoryWindow->OnThrowItem.Add(this, &Self::OnThrowItemFromInventory);
  _takeBackpackWindow->Initialize(_localPlayer->Inventory());
}

// The checks let this run even if Start never did, or if the player handle is empty.
void InventoryOperations::Dispose() {
  if (_inventoryWindow) {
    _inventoryWindow->OnThrowItem.RemoveAll(this);
  }
  if (_localPlayer) {
    _localPlayer->Model()->OnDie.RemoveAll(this);
    _localPlayer->AvatarHittingController()->OnDropItemsArea.RemoveAll(this);
  }
}

void InventoryOperations::OpenAndCollectDropItems() {
  const DropItems inRange = _loot->Backpacks();
  if (inRange.empty() || AreResultsShown()) {
    return;
  }
  // A mode may still alter the backpacks here: the redraw listeners are attached afterwards, and
  // Offer reads the backpacks in reach afresh.
  OnOpening(inRange);
  for (const auto& backpack : inRange) {
    backpack->OnItemChange.AddOnce({this, &Self::RedrawIfOpen});
  }
  // Set before the window opens, so that no choice arrives without a receiver.
  _takeBackpackWindow->SetOnTakeSelectedItems({this, &Self::OnTakeSelectedItems});
  _windowFsm->Advance(EGameWindowType::TakeBackpackWindow);
  Offer();
}

// Decides from what is in reach now, not from `inArea` alone. If `inArea` is false but a backpack
// remains in reach, the window opens for what is left, even after a throw. If it is true, the
// window opens only for a living player who has thrown nothing since the reach was last empty.
void InventoryOperations::OnDropItemsArea(bool inArea) {
  const bool isAnyInReach = !_loot->Backpacks().empty();
  _hudController->SetElementState(EHudControllerElement::ActionButton, isAnyInReach);
  if (!isAnyInReach) {
    _isThrownFromBackpack = false;
    if (!AreResultsShown()) {
      _windowFsm->Advance(EGameWindowType::NothingWindow);
    }
  } else if (!inArea || (!_isThrownFromBackpack && _localPlayer->Model()->IsLive())) {
    OpenAndCollectDropItems();
  }
}

void InventoryOperations::Offer() {
  const DropItems inRange = _loot->Backpacks();
  _takeBackpackWindow->Draw(inRange);
  OnOffered(inRange);
}

// Draws without calling OnOffered, unlike Offer. In Survival that hook starts the auto-loot, which
// would otherwise run again on every change in a backpack.
void InventoryOperations::RedrawIfOpen() {
  if (_takeBackpackWindow->IsOpen() && _localPlayer) {
    _takeBackpackWindow->Draw(_loot->Backpacks());
  }
}

// Closing the take window closes every window, and the results are the only way out of a match.
bool InventoryOperations::AreResultsShown() const {
  return _windowFsm->CurrentState() == EGameWindowType::BattleResultsWindow;
}

void InventoryOperations::OnTakeSelectedItems(const ItemList& items) {
  // Each item is judged against the inventory as the previous ones left it. With room for one more
  // weapon and two chosen that compete for it, the first is taken and the second is swapped in.
  for (const ItemDataPtr& item : items) {
    if (NeedsSwap(*item)) {
      ChangeCurrentWeaponToSelected(item);
    } else {
      TakeItem(item);
    }
  }
}

// A weapon whose name is held cannot be taken, so nothing is given up for it.
bool InventoryOperations::NeedsSwap(const IInventoryItemData& item) const {
  const auto weapons = _localPlayer->Inventory()->Weapons();
  // Items other than weapons never push a weapon out; they go straight to TakeItem.
  if (item.ItemType() != EInventoryItemType::Weapon || weapons->GetWeaponByName(item.Name())) {
    return false;
  }
  const EWeaponType type = _weaponDataProvider->GetWeaponData(item.Name())->WeaponType;
  return !weapons->CheckAvailablePush(type, item.Name());
}

void InventoryOperations::TakeItem(const ItemDataPtr& item) {
  // A refused item stays in the window and is not reported to OnTaken.
  if (_loot->Take(item)) {
    _takeBackpackWindow->Remove(item);
    OnTaken();
  }
}

void InventoryOperations::ChangeCurrentWeaponToSelected(const ItemDataPtr& item) {
  const auto weapons = _localPlayer->Inventory()->Weapons();
  const auto hands = _localPlayer->WeaponsContainer();
  const bool isArmed = hands->HasWeapon() && hands->CurrentWeapon() != hands->DefaultWeapon();
  // The default weapon is not given up from the hands. With that one or none in them, the first
  // weapon in the inventory goes instead, so at least one has to be held here.
  const auto givenUp = isArmed ? hands->CurrentWeapon() : weapons->GetContainsItems().at(0);
  // Has to leave the inventory before TakeItem, because NeedsSwap found no room for the new
  // weapon.
  weapons->Remove(givenUp);
  // Takes the same path as a throw by hand, so a swap also sets _isThrownFromBackpack.
  OnThrowItemFromInventory(givenUp->Data());
  TakeItem(item);
  _weaponSelector->SelectWeapon(item->Name());
  Offer();
}

void InventoryOperations::OnThrowItemFromInventory(const ItemDataPtr& item) {
  if (_loot->Put(item) && _takeBackpackWindow->IsOpen()) {
    _takeBackpackWindow->Add(item);
    _takeBackpackWindow->UpdateItemViewsStates();
  }
  // The thrown item may have been the armour in use, so the best one left is chosen after every
  // throw.
  _armorController->FindAndSelectBestArmor();
  _isThrownFromBackpack = true;
}

// Leaves the whole inventory at the place of death, or nothing if it is empty. The items are not
// removed from the inventory here.
void InventoryOperations::LocalPlayerOnDie() {
  const ItemList items = _localPlayer->Inventory()->GetAllIInventoryItemData();
  if (!items.empty()) {
    _loot->CreateDropItem(items, _localPlayer->Position());
  }
}

}  // namespace ringfall::game
