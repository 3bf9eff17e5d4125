#pragma once

#include "game/inventory/selector/selector_view.h"

namespace ringfall::game {

struct WeaponSelectorAlternateElement : WeaponSelectorElement {
  // Shown while the slot holds a weapon.
  Handle<SceneObject> WeaponArea;
  Handle<SceneObject> ProgressBar;
  Handle<Image> FillImage;
  // The whole slot.
  Handle<SceneObject> Transform;
  Handle<Text> ReloadText;
  Handle<SceneObject> ReloadTextArea;
};

// The slot in hand moves to the main place, where it shows its clip and reloads when tapped.
class WeaponSelectorViewAlternate final : public WeaponSelectorView {
 public:
  void BinderInitialize(core::BinderRef<Unit> binder) override;

  // At least two.
  std::vector<WeaponSelectorAlternateElement> Elements;
  Handle<SceneObject> MainSlotParent;
  Handle<SceneObject> OtherSlotsParent;

 private:
  int SlotCount() const override { return static_cast<int>(Elements.size()); }
  const WeaponSelectorElement& Element(int slot) const override { return Elements.at(slot); }
  void SetElementEmptyState(int slot, bool isEmpty) override;
  void MarkSlot(int slot, bool isInHand) override;
  void OnSlotFreed(int slot) override;
  void SetDefaultWeaponSelectState(bool areFistsInHand) override;

  void SetWeaponsMagazineFullnessValues(const ByWeapon<float>& values);
  void SetElementMainState(int slot, bool isMainElement);
  void Paint(int slot, bool isSelectable);
};

}  // namespace ringfall::game
