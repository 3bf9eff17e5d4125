/*
 * Fits the shared pane logic to each kind of item. Ammo and armor use the variant that follows
 * quantity changes, while aid kits and weapons build directly on PaneLogic.
 */
#pragma once

#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/inventory_window/pane_logic.h"

namespace ringfall::game {

// Also keeps the group itself sorted, by calibre.
class InventoryGroupAmmoWindowLogic final : public CountingPaneLogic<IAmmo> {
 private:
  // The base calls this from Initialize, after a Transpose and on each group event, so the sort
  // comes before each full draw.
  void Redraw() override;
};

class InventoryGroupArmorWindowLogic final : public CountingPaneLogic<IArmor> {};

// Needs no quantity updates, because its view shows the hit points restored instead.
class InventoryGroupAidKitsWindowLogic final
    : public PaneLogic<EInventoryGroupWindowLogicUnit, IAidKit> {};

// Also follows the magazine of every weapon that is held.
class InventoryGroupWeaponWindowLogic final
    : public PaneLogic<EInventoryGroupWeaponWindowLogicUnit, IWeapon, IInventoryWeaponGroup> {
 public:
  void Initialize(std::shared_ptr<IInventoryWeaponGroup> weapons) override;
  void Dispose() override;

 private:
  void Follow(const std::shared_ptr<IWeapon>& weapon, int index);
  void Forget(const std::shared_ptr<IWeapon>& weapon, int index);
  void UpdateWeaponsText();
};

}  // namespace ringfall::game
