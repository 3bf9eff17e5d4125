#pragma once

#include <optional>

#include "core/lifecycle/event_mediator.h"
#include "game/inventory/groups/group_advanced.h"
#include "game/inventory/weapons/weapon_data.h"

namespace ringfall::game {

class IAmmo;
class ICharacter;

KESTREL_ENUM(EReloadState, Start, Done);

// A round leaves its owner's stock only when it is fired. The clip merely counts how many may be
// fired before the next reload, so weapons of one calibre share one stock.
class IWeaponMagazine : public core::IUpdatable, public virtual IDisposable {
 public:
  // The stock, the clip's rounds included.
  virtual int TotalBulletCount() const = 0;
  // The rounds in the clip.
  virtual int BulletCount() const = 0;
  // The clip's capacity.
  virtual int BulletCountInMagazine() const = 0;
  virtual bool IsReloading() const = 0;
  virtual float ReloadProgress() const = 0;

  virtual void PopAmmo() = 0;
  // Fills the clip at once; the reload's time only keeps the weapon from firing.
  virtual void Reload() = 0;
  // Reads the owner's ammunition anew.
  virtual void OnChangeAmmoInvoke() = 0;

  Event<EReloadState> OnReload;
  // The clip or the stock changed.
  Event<> OnChangeBullet;
  // The clip was refilled.
  Event<> OnChangeAmmo;
};

class DefaultMagazine final : public IWeaponMagazine, public Listener {
 public:
  DefaultMagazine(Handle<ICharacter> owner, WeaponDataPtr weaponData,
                  Handle<core::IKestrelEventMediator> mediator);

  int TotalBulletCount() const override { return _stock; }
  int BulletCount() const override { return _clip; }
  int BulletCountInMagazine() const override { return _weaponData->BulletCount; }
  bool IsReloading() const override { return _reloadLeft.has_value(); }
  float ReloadProgress() const override;
  bool CanReload() const { return _clip < BulletCountInMagazine() && _stock > 0; }

  void PopAmmo() override;
  void Reload() override;
  void ReloadByTimeout(float delay);
  void OnChangeAmmoInvoke() override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void StartReload();
  void FillClip();
  void Recount();
  void UseRoundOf(const std::shared_ptr<IAmmo>& ammo);
  std::shared_ptr<IAmmo> CurrentAmmo() const;
  bool RemoveSpentAmmo();

  void OnAmmoAdded();
  void OnAmmoQuantityChanged(const std::shared_ptr<IAmmo>& ammo, int index);
  void OnOwnerDied();

  Handle<ICharacter> _owner;
  WeaponDataPtr _weaponData;
  Handle<core::IKestrelEventMediator> _mediator;
  std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> _ammos;
  int _stock = 0;
  int _clip = 0;
  // Seconds left of the running reload, and until the automatic one starts.
  std::optional<float> _reloadLeft;
  std::optional<float> _autoReloadIn;
};

}  // namespace ringfall::game
