/*
 * Declares the firearm, which joins a bullet factory, a magazine and an optional dispersion to the
 * shared weapon base. Shots fired here and shots replayed from the network enter by separate
 * methods and keep separate clocks, so a replay never delays the next local shot. The private
 * methods split a shot into its shared part, its pellets and the preparing of each bullet.
 */
#pragma once

#include "game/inventory/magazine/magazine.h"
#include "game/inventory/weapons/weapon_base.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
class IKestrelTimeProvider;
}  // namespace ringfall::core

namespace ringfall::game {

class IBulletFactory;
class IDispersionBehavior;

// Every weapon but the fists. It prepares bullets, and its view launches them.
class Weapon final : public WeaponBase {
 public:
  // The dispersion may be null.
  Weapon(Handle<ICharacter> owner, WeaponDataPtr weaponData,
         std::shared_ptr<IInventoryItemData> itemData,
         std::shared_ptr<IBulletFactory> bulletFactory,
         std::shared_ptr<IDispersionBehavior> dispersion, std::shared_ptr<IWeaponMagazine> magazine,
         std::shared_ptr<IWeaponAnimatorController> animator,
         std::shared_ptr<IWeaponAimBehavior> aimBehavior,
         std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
         std::shared_ptr<core::IAudioController> audio);

  std::shared_ptr<IWeaponMagazine> WeaponMagazine() const override { return _magazine; }
  bool GetShootAvailable() const override;
  void ShotToCameraDirection() override;
  void ShotToWeaponDirection() override;
  void NetworkShot(const Vec3& position, const Vec3& direction, double shotTime) override;

 private:
  void Release() override;
  void TakenUp() override;

  void Fire(LogicUnit launch);
  void FirePellet(LogicUnit launch);
  // Returns a bullet ready for the view, or null when the factory has none; both callers check for
  // that.
  Handle<IBullet> TakeBullet();
  void KickScope();
  void PlayAt(const std::string& sound, const Vec3& position);
  void OnReload(EReloadState state);
  void PlayReloadSound();

  std::shared_ptr<IBulletFactory> _bulletFactory;
  std::shared_ptr<IDispersionBehavior> _dispersion;
  std::shared_ptr<IWeaponMagazine> _magazine;
  std::shared_ptr<core::IKestrelTimeProvider> _timeProvider;
  std::shared_ptr<core::IAudioController> _audio;
  // In the time provider's seconds, and set only by Fire; the cooldown in GetShootAvailable counts
  // from it.
  float _lastShotTime = 0;
  // The room time of the last replayed shot; its pellets come one call each.
  std::optional<double> _lastReplayTime;
  // Null until the first reload that the local player hears.
  Handle<AudioSource> _reloadSource;
};

}  // namespace ringfall::game
