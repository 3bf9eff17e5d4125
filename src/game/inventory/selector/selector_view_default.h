#pragma once

#include "game/inventory/selector/selector_view.h"

namespace ringfall::game {

// The slots lie side by side; the one in hand cannot be tapped.
class WeaponSelectorViewDefault final : public WeaponSelectorView {
 public:
  std::vector<WeaponSelectorElement> Elements;
  Handle<Text> CurrentWeaponBulletCountText;

 private:
  int SlotCount() const override { return static_cast<int>(Elements.size()); }
  const WeaponSelectorElement& Element(int slot) const override { return Elements.at(slot); }
  void SetElementEmptyState(int slot, bool isEmpty) override;
  void MarkSlot(int slot, bool isInHand) override;
  void OnSlotFreed(int slot) override;
  void SetDefaultWeaponSelectState(bool areFistsInHand) override;
  void SetCurrentWeaponBulletCount(const std::string& text) override;
};

}  // namespace ringfall::game
