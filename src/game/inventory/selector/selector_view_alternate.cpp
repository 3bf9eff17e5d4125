/*
 * Moves the slot of the weapon in hand under MainSlotParent and the others under OtherSlotsParent.
 * MarkSlot rearranges the elements on selection, and Paint tells by colour alone which can be
 * selected. The buttons are never disabled here, so a tap on the main slot still reaches the
 * logic, which reloads.
 */
#include "game/inventory/selector/selector_view_alternate.h"

#include "game/inventory/magazine/magazine.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

namespace {
const Color kNormalColor = Color(116, 116, 116, 212) / 255.f;
const Color kDisabledColor = Color(178, 178, 178, 212) / 255.f;

bool IsWorthReloading(const IWeapon& weapon) {
  // With 10 loaded, a capacity of 30 and a total of 50, 10 < 30 holds; with a total of 10, 10 < 10
  // does not.
  const auto magazine = weapon.WeaponMagazine();
  return magazine && magazine->BulletCount() <
                         std::min(magazine->BulletCountInMagazine(), magazine->TotalBulletCount());
}
}  // namespace

void WeaponSelectorViewAlternate::BinderInitialize(core::BinderRef<Unit> binder) {
  WeaponSelectorView::BinderInitialize(binder);
  binder->AddListenerObject(Unit::SetWeaponsMagazineFullnessValues, this,
                            &WeaponSelectorViewAlternate::SetWeaponsMagazineFullnessValues);
}

void WeaponSelectorViewAlternate::SetElementEmptyState(int slot, bool isEmpty) {
  const auto& element = Elements.at(slot);
  element.NoWeaponImage->Object().SetActive(isEmpty);
  element.WeaponArea->SetActive(!isEmpty);
  element.WeaponIcon->Object().SetActive(!isEmpty);
  // Text and bar go off even for a slot just filled; SetElementMainState turns them on once it
  // takes the main place.
  element.BulletCountText->Object().SetActive(false);
  element.ProgressBar->SetActive(false);
  Paint(slot, false);
}

void WeaponSelectorViewAlternate::MarkSlot(int slot, bool isInHand) {
  Paint(slot, !isInHand);
  // When no slot is marked as in hand, nothing moves and the last weapon keeps the main place.
  if (!isInHand) {
    return;
  }
  for (int each = 0; each < SlotCount(); ++each) {
    SetElementMainState(each, each == slot);
  }
}

void WeaponSelectorViewAlternate::OnSlotFreed(int) {
  if (OccupiedSlots().empty()) {
    // The order matters: SetElementMainState switches on the bar and text of slot 0, and
    // SetElementEmptyState then hides them again.
    SetElementMainState(0, true);
    SetElementMainState(1, false);
    SetElementEmptyState(0, true);
    _currentSlot.reset();
  }
}

void WeaponSelectorViewAlternate::SetDefaultWeaponSelectState(bool areFistsInHand) {
  if (areFistsInHand) {
    for (const int slot : OccupiedSlots()) {
      Paint(slot, true);
    }
  }
}

void WeaponSelectorViewAlternate::SetWeaponsMagazineFullnessValues(const ByWeapon<float>& values) {
  for (const auto& [weapon, fullness] : values) {
    if (const auto slot = SlotNamedLike(*weapon)) {
      Elements[*slot].FillImage->SetFillAmount(fullness);
      Elements[*slot].ReloadText->Object().SetActive(IsWorthReloading(*weapon));
    }
  }
}

void WeaponSelectorViewAlternate::SetElementMainState(int slot, bool isMainElement) {
  const auto& element = Elements.at(slot);
  element.Transform->SetParent(&*(isMainElement ? MainSlotParent : OtherSlotsParent),
                               EKeep::LocalPose);
  // Each moved slot goes in front of its siblings: with slots 0 to 2 and slot 1 in hand, the
  // others end up as 2, 0.
  element.Transform->SetSiblingIndex(0);
  element.ProgressBar->SetActive(isMainElement);
  element.BulletCountText->Object().SetActive(isMainElement);
  element.ReloadTextArea->SetActive(isMainElement);
}

void WeaponSelectorViewAlternate::Paint(int slot, bool isSelectable) {
  Element(slot).SelectButton->Colors =
      ControlColors::All(isSelectable ? kNormalColor : kDisabledColor);
}

}  // namespace ringfall::game
