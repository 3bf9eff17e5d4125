#pragma once

#include <optional>

#include "core/lbv/view.h"
#include "game/inventory/selector/weapon_selector.h"

namespace kestrel {
class Button;
class Image;
class Text;
}  // namespace kestrel

namespace ringfall::game {

struct WeaponSelectorElement {
  Handle<Button> SelectButton;
  Handle<Image> WeaponIcon;
  Handle<Text> BulletCountText;
  // Shown while the slot is free.
  Handle<Image> NoWeaponImage;
};

// What both layouts share. A weapon takes the first free slot and keeps it until it is removed.
class WeaponSelectorView : public core::View<EWeaponSelectorLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EWeaponSelectorLogicUnit> binder) override;

  Handle<Button> DefaultWeaponButton;

 protected:
  using Unit = EWeaponSelectorLogicUnit;
  using WeaponPtr = std::shared_ptr<IWeapon>;

  virtual int SlotCount() const = 0;
  virtual const WeaponSelectorElement& Element(int slot) const = 0;
  virtual void SetElementEmptyState(int slot, bool isEmpty) = 0;
  // For each occupied slot, when a weapon is selected.
  virtual void MarkSlot(int slot, bool isInHand) = 0;
  // The slot's weapon has just left it.
  virtual void OnSlotFreed(int slot) = 0;
  virtual void SetDefaultWeaponSelectState(bool areFistsInHand) = 0;
  virtual void SetCurrentWeaponBulletCount(const std::string& text);

  std::vector<int> OccupiedSlots() const;
  // The first slot that holds a weapon of the same name.
  std::optional<int> SlotNamedLike(const IWeapon& weapon) const;

  std::optional<int> _currentSlot;

 private:
  void Initialize();
  void AddWeapon(WeaponPtr weapon);
  void RemoveWeapon(WeaponPtr weapon);
  void SelectWeapon(WeaponPtr weapon);
  void SetWeaponBulletStrings(const ByWeapon<std::string>& texts);
  void Tap(int slot);
  int SlotOf(const WeaponPtr& weapon, const char* errorIfNone) const;

  // By slot; null for a free one.
  std::vector<WeaponPtr> _weapons;
};

}  // namespace ringfall::game
