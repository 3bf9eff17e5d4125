/*
 * Marks the weapon in hand by making its slot's button untappable, and repeats its ammunition in a
 * separate text. The base class picks the slots; the methods here change their looks and clear
 * _currentSlot when its weapon leaves or the fists come up.
 */
#include "game/inventory/selector/selector_view_default.h"

#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

void WeaponSelectorViewDefault::SetElementEmptyState(int slot, bool isEmpty) {
  const auto& element = Element(slot);
  element.NoWeaponImage->Object().SetActive(isEmpty);
  element.BulletCountText->Object().SetActive(!isEmpty);
  element.WeaponIcon->Object().SetActive(!isEmpty);
  element.SelectButton->Object().SetActive(!isEmpty);
  element.SelectButton->SetInteractable(!isEmpty);
}

void WeaponSelectorViewDefault::MarkSlot(int slot, bool isInHand) {
  Element(slot).SelectButton->SetInteractable(!isInHand);
}

void WeaponSelectorViewDefault::OnSlotFreed(int slot) {
  if (slot == _currentSlot) {
    _currentSlot.reset();
  }
}

void WeaponSelectorViewDefault::SetDefaultWeaponSelectState(bool areFistsInHand) {
  CurrentWeaponBulletCountText->Object().SetActive(!areFistsInHand);
  if (areFistsInHand) {
    // Otherwise the ammunition text of the fists would also be written into the last weapon's
    // slot.
    _currentSlot.reset();
    for (const int slot : OccupiedSlots()) {
      MarkSlot(slot, false);
    }
  }
}

void WeaponSelectorViewDefault::SetCurrentWeaponBulletCount(const std::string& text) {
  CurrentWeaponBulletCountText->SetText(text);
  WeaponSelectorView::SetCurrentWeaponBulletCount(text);
}

}  // namespace ringfall::game
