#pragma once

#include <memory>
#include <string>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::game {

class ICharacter;
class IWeapon;

// Says which weapon a character has in hand. It owns the fists; the inventory owns the others.
class IWeaponsContainer : public virtual IDisposable {
 public:
  virtual Handle<ICharacter> Owner() const = 0;
  // The fists. Null until set.
  virtual std::shared_ptr<IWeapon> DefaultWeapon() const = 0;
  // Null when there is none.
  virtual std::shared_ptr<IWeapon> CurrentWeapon() const = 0;
  virtual bool HasWeapon() const = 0;

  virtual void SetDefaultWeapon(std::shared_ptr<IWeapon> defaultWeapon) = 0;
  virtual void SetCurrentWeapon(std::shared_ptr<IWeapon> weapon) = 0;
  virtual void SetOwner(Handle<ICharacter> owner) = 0;
  // Of the fists and the equipped weapons.
  virtual void SetWeaponsVisibleState(bool visible) = 0;

  // With the weapon's item name, or "" for none.
  Event<const std::string&> OnChangeCurrentWeapon;
  Event<bool> OnChangeAimState;
  Event<> OnCurrentWeaponShot;
};

class WeaponsContainer final : public IWeaponsContainer, public Listener {
 public:
  Handle<ICharacter> Owner() const override { return _owner; }
  std::shared_ptr<IWeapon> DefaultWeapon() const override { return _defaultWeapon; }
  std::shared_ptr<IWeapon> CurrentWeapon() const override { return _currentWeapon; }
  bool HasWeapon() const override { return _currentWeapon != nullptr; }

  void SetDefaultWeapon(std::shared_ptr<IWeapon> defaultWeapon) override;
  void SetCurrentWeapon(std::shared_ptr<IWeapon> weapon) override;
  void SetOwner(Handle<ICharacter> owner) override { _owner = std::move(owner); }
  void SetWeaponsVisibleState(bool visible) override;
  // Disposes the fists and every weapon that the owner carries: call it before the inventory's.
  void Dispose() override;

 private:
  void PutAway(IWeapon& weapon);
  void TakeUp(IWeapon& weapon);

  Handle<ICharacter> _owner;
  std::shared_ptr<IWeapon> _defaultWeapon;
  std::shared_ptr<IWeapon> _currentWeapon;
};

}  // namespace ringfall::game
