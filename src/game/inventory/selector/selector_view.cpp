/*
 * Keeps weapons in numbered slots and turns the logic's events into changes of those slots,
 * leaving their looks to the layout's virtual methods. _weapons runs parallel to the layout's
 * elements, and _currentSlot is the slot last marked as in hand. InitializeView must arrive before
 * the first AddWeapon, because it sizes _weapons. Taps travel the other way, as
 * SelectWeaponFromView.
 */
#include "game/inventory/selector/selector_view.h"

#include "game/inventory/weapons/weapon.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

void WeaponSelectorView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = WeaponSelectorView;
  _binder = binder;
  binder->AddListenerObject(Unit::InitializeView, this, &Self::Initialize);
  binder->AddListenerObject(Unit::AddWeapon, this, &Self::AddWeapon);
  binder->AddListenerObject(Unit::RemoveWeapon, this, &Self::RemoveWeapon);
  binder->AddListenerObject(Unit::SelectWeapon, this, &Self::SelectWeapon);
  binder->AddListenerObject(Unit::SetWeaponBulletStrings, this, &Self::SetWeaponBulletStrings);
  binder->AddListenerObject(Unit::SetCurrentWeaponBulletCount, this,
                            &Self::SetCurrentWeaponBulletCount);
  binder->AddListenerObject(Unit::SetDefaultWeaponSelectState, this, [this](bool areFistsInHand) {
    DefaultWeaponButton->SetInteractable(!areFistsInHand);
    SetDefaultWeaponSelectState(areFistsInHand);
  });
  DefaultWeaponButton->OnClick.Add(Sender(Unit::DefaultWeaponButtonPress));
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // Captures the slot number, not a weapon, so a tap looks up whatever the slot holds at that
    // moment.
    Element(slot).SelectButton->OnClick.Add(this, [this, slot] { Tap(slot); });
  }
}

void WeaponSelectorView::SetCurrentWeaponBulletCount(const std::string& text) {
  // With no current slot the text is dropped.
  if (_currentSlot) {
    Element(*_currentSlot).BulletCountText->SetText(text);
  }
}

std::vector<int> WeaponSelectorView::OccupiedSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(_weapons); ++slot) {
    if (_weapons[slot]) {
      slots.push_back(slot);
    }
  }
  return slots;
}

std::optional<int> WeaponSelectorView::SlotNamedLike(const IWeapon& weapon) const {
  for (const int slot : OccupiedSlots()) {
    if (_weapons[slot]->Name() == weapon.Name()) {
      return slot;
    }
  }
  return std::nullopt;
}

void WeaponSelectorView::Initialize() {
  _weapons.assign(SlotCount(), nullptr);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    SetElementEmptyState(slot, true);
  }
}

void WeaponSelectorView::AddWeapon(WeaponPtr weapon) {
  // Searching for null finds the first free slot; when all are taken, or before Initialize, this
  // throws.
  const int slot = SlotOf(nullptr, "Error. No free weapon slots in _weapons");
  _weapons[slot] = weapon;
  Element(slot).WeaponIcon->SetSprite(weapon->Data()->Icon());
  SetElementEmptyState(slot, false);
  MarkSlot(slot, slot == _currentSlot);
  // With no current slot the newcomer is shown as in hand, so the very first weapon makes
  // _currentSlot 0.
  if (!_currentSlot) {
    SelectWeapon(weapon);
  }
}

void WeaponSelectorView::RemoveWeapon(WeaponPtr weapon) {
  const int slot = SlotOf(weapon, "Error. No such weapon in _weapons");
  _weapons[slot] = nullptr;
  SetElementEmptyState(slot, true);
  OnSlotFreed(slot);
  // The lowest occupied slot becomes current even when the removed weapon was not in hand: with
  // slots 0 and 2 left, slot 0. WeaponSelector then sends SelectWeapon for the weapon really in
  // hand.
  if (const auto remaining = OccupiedSlots(); !remaining.empty()) {
    SelectWeapon(_weapons[remaining.front()]);
  }
}

void WeaponSelectorView::SelectWeapon(WeaponPtr weapon) {
  if (!weapon) {
    return;
  }
  // A weapon whose name is in no slot unmarks every occupied one, yet _currentSlot stays as it
  // was.
  for (const int slot : OccupiedSlots()) {
    const bool isInHand = _weapons[slot]->Name() == weapon->Name();
    MarkSlot(slot, isInHand);
    if (isInHand) {
      _currentSlot = slot;
    }
  }
}

void WeaponSelectorView::SetWeaponBulletStrings(const ByWeapon<std::string>& texts) {
  for (const auto& [weapon, text] : texts) {
    if (const auto slot = SlotNamedLike(*weapon)) {
      Element(*slot).BulletCountText->SetText(text);
    }
  }
}

void WeaponSelectorView::Tap(int slot) {
  // The bounds check covers taps before Initialize, when _weapons is still empty.
  if (const WeaponPtr weapon = slot < std::ssize(_weapons) ? _weapons[slot] : nullptr) {
    _binder->InvokeEvent(Unit::SelectWeaponFromView, weapon);
    SelectWeapon(weapon);
  }
}

int WeaponSelectorView::SlotOf(const WeaponPtr& weapon, const char* errorIfNone) const {
  const auto found = std::ranges::find(_weapons, weapon);
  if (found == _weapons.end()) {
    throw Error(errorIfNone);
  }
  return static_cast<int>(found - _weapons.begin());
}

}  // namespace ringfall::game
