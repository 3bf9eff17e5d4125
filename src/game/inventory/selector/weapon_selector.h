#pragma once

#include <vector>

#include "core/lbv/binder.h"

namespace ringfall::game {

class IInventoryWeaponGroup;
class IPlayer;
class IWeapon;
class IWeaponDefaultSelector;

KESTREL_ENUM(EWeaponTypeView, Default, Alternative);

KESTREL_ENUM(EWeaponSelectorLogicUnit, InitializeView, AddWeapon, RemoveWeapon,
             SetCurrentWeaponBulletCount, SetWeaponBulletStrings, SetWeaponsMagazineFullnessValues,
             SelectWeapon, SelectWeaponFromView, SetDefaultWeaponSelectState,
             DefaultWeaponButtonPress);

// One entry for each equipped weapon.
template <class Value>
using ByWeapon = std::vector<std::pair<std::shared_ptr<IWeapon>, Value>>;

// Decides which of the equipped weapons the local player holds, and shows them on the HUD.
class IWeaponSelector : public virtual IDisposable {
 public:
  // Follows the changes from now on: weapons that are there already are not taken up.
  virtual void Initialize(Handle<IPlayer> player, EWeaponTypeView weaponTypeView) = 0;
  // Both do nothing when there is no such weapon.
  virtual void SelectWeapon(int index) = 0;
  virtual void SelectWeapon(const std::string& weaponKey) = 0;
  virtual void UpdateView() = 0;
};

class WeaponSelector final : public IWeaponSelector,
                             public core::ILogic<EWeaponSelectorLogicUnit>,
                             public Listener {
 public:
  explicit WeaponSelector(std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize(Handle<IPlayer> player, EWeaponTypeView weaponTypeView) override;
  void SelectWeapon(int index) override;
  void SelectWeapon(const std::string& weaponKey) override;
  void UpdateView() override;
  void Dispose() override;

 private:
  using WeaponPtr = std::shared_ptr<IWeapon>;

  WeaponPtr InHand() const;
  bool AreFistsInHand() const;
  void Select(WeaponPtr weapon);
  void TakeAnotherWeapon();
  void Track(const WeaponPtr& weapon);
  void Forget(const WeaponPtr& weapon);

  void OnAdded(const WeaponPtr& weapon, int index);
  void OnRemoved(const WeaponPtr& weapon, int index);
  void OnReordered(int indexA, int indexB);
  void OnSlotTapped(WeaponPtr weapon);

  void UpdateWeaponDefaultState();
  void ShowAmmunition();

  std::shared_ptr<IWeaponDefaultSelector> _weaponDefaultSelector;
  Handle<IPlayer> _player;
  std::vector<WeaponPtr> _equipedWeapons;
  EWeaponTypeView _weaponTypeView{};
  std::shared_ptr<IInventoryWeaponGroup> _weaponGroup;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
