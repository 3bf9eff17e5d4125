/*
 * Keeps the best armor in the worn slot and the player's model and HUD in step with it. Added
 * items lead to a new choice, a changed order only to a fresh look at the slot, and damage to wear
 * on the item.
 */
#include "game/inventory/armor/armor_controller.h"

#include "game/characters/player/player.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/inventory.h"

namespace ringfall::game {

namespace {
constexpr int kWornSlot = 0;
}

ArmorController::ArmorController(std::shared_ptr<IHudController> hud)
    : _hudController(std::move(hud)) {}

void ArmorController::Initialize(Handle<IPlayer> localPlayer) {
  _model = localPlayer->Model();
  _armorGroup = localPlayer->Inventory()->Armor();
  _model->OnTakeDamage.Add(this, &ArmorController::Absorb);
  _armorGroup->OnAddItem.Add(this, &ArmorController::FindAndSelectBestArmor);
  _armorGroup->OnChangeOrder.Add(this, &ArmorController::ApplyWornArmor);
}

void ArmorController::FindAndSelectBestArmor() {
  const auto held = _armorGroup->GetContainsItems();
  const auto best = std::ranges::max_element(held, {}, &IArmor::Quantity);
  // With nothing held, the first test fails before the iterator is read. With 30 points worn and
  // 50 in another slot, the 50 moves to slot 0.
  if (best != held.end() && *best != _armorGroup->GetItem(kWornSlot)) {
    _armorGroup->Transpose(_armorGroup->GetIndexByItem(*best), kWornSlot);
  }
  ApplyWornArmor();
}

void ArmorController::Dispose() {
  // The group is null until Initialize, so there is nothing to unsubscribe before that.
  if (_armorGroup) {
    _model->OnTakeDamage.RemoveAll(this);
    _armorGroup->OnAddItem.RemoveAll(this);
    _armorGroup->OnChangeOrder.RemoveAll(this);
  }
}

void ArmorController::ApplyWornArmor() {
  const auto worn = _armorGroup->GetItem(kWornSlot);
  _model->SetArmor(worn ? worn->Quantity() : 0);
  _hudController->SetElementState(EHudControllerElement::PlayerArmor, worn != nullptr);
}

// The model has lowered its own Armor by the same rule.
void ArmorController::Absorb(EHitType, EDamageType damageType, EWeaponType, int, int damage) {
  const auto worn = _armorGroup->GetItem(kWornSlot);
  if (damageType != EDamageType::Weapon || !worn) {
    return;
  }
  worn->Data()->ChangeQuantity(-damage);
  _armorGroup->OnChangeItemQuantity(worn);
  if (worn->Quantity() == 0) {
    // The spent item goes first, so that the next choice is made among what is left, or clears the
    // model's armor when nothing is.
    _armorGroup->Remove(worn);
    FindAndSelectBestArmor();
  }
}

}  // namespace ringfall::game
