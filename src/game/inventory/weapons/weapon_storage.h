/*
 * Declares a weapon list for holders without slots, as an interface and its one implementation.
 * Adding or selecting a weapon updates the shared container's current weapon and then informs
 * listeners through the two events. Disposing the storage disposes its weapons and drops the
 * listeners.
 */
#pragma once

#include <vector>

#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

class IWeaponsContainer;

// A plain list of weapons of which one shows, for a holder that needs no slots.
class IWeaponStorage : public virtual IDisposable {
 public:
  // Also selects it.
  virtual void AddWeapon(std::shared_ptr<IWeapon> weapon) = 0;
  // The key is compared with the WeaponName of each weapon's record.
  virtual void SelectWeapon(const std::string& weaponKey) = 0;
  // Counts from 0 in the order of adding.
  virtual void SelectWeapon(int weaponIndex) = 0;
  virtual int WeaponCount() const = 0;
  virtual bool WeaponsIsExist(const std::string& weaponKey) const = 0;
  // A reference to the live list, so adding or removing weapons can invalidate iterators taken
  // from it.
  virtual const std::vector<std::shared_ptr<IWeapon>>& GetWeapons() const = 0;
  // Null when there is none.
  virtual std::shared_ptr<IWeapon> GetWeapon(const std::string& weaponKey) const = 0;
  // Disposes nothing, and raises nothing.
  virtual void RemoveAll() = 0;

  Event<> OnWeaponAdded;
  // Carries the name of the weapon now shown; hiding a weapon raises nothing.
  Event<const std::string&> OnWeaponChange;
};

class WeaponStorage final : public IWeaponStorage {
 public:
  explicit WeaponStorage(std::shared_ptr<IWeaponsContainer> container);

  void AddWeapon(std::shared_ptr<IWeapon> weapon) override;
  void SelectWeapon(const std::string& weaponKey) override;
  void SelectWeapon(int weaponIndex) override;
  int WeaponCount() const override { return static_cast<int>(_weapons.size()); }
  bool WeaponsIsExist(const std::string& weaponKey) const override;
  const std::vector<std::shared_ptr<IWeapon>>& GetWeapons() const override { return _weapons; }
  std::shared_ptr<IWeapon> GetWeapon(const std::string& weaponKey) const override;
  void RemoveAll() override { _weapons.clear(); }
  void Dispose() override;

 private:
  void Show(std::shared_ptr<IWeapon> weapon, bool isSelected);

  // Told of each newly shown weapon, but not when the list is emptied.
  std::shared_ptr<IWeaponsContainer> _container;
  std::vector<std::shared_ptr<IWeapon>> _weapons;
};

}  // namespace ringfall::game
