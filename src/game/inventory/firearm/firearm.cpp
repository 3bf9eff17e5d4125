/*
 * Carries a shot from the trigger, or from a replayed message, to the view that launches the
 * bullets. A local shot goes through Fire, which starts the cooldown, sends one prepared bullet
 * per pellet to the view and then takes ammo once. A replayed shot goes through NetworkShot, which
 * sends a single bullet and leaves cooldown, ammo and dispersion alone. Both get their bullets
 * from TakeBullet, so owner, damage and impact sound are set the same way. Reloads come in from
 * the magazine's event and go out as sound, animation and a message to the view.
 */
#include "game/inventory/firearm/firearm.h"

#include "core/audio/audio_controller.h"
#include "core/providers/time_provider.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/network/shot_lead.h"
#include "game/characters/player/player.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/bullets/bullet.h"
#include "game/inventory/dispersion/dispersion.h"
#include "kestrel/audio/audio_source.h"

namespace ringfall::game {

namespace {
// Seconds within which the pellets of one shot are stamped.
constexpr double kSameShotWindow = 0.02;
}  // namespace

Weapon::Weapon(Handle<ICharacter> owner, WeaponDataPtr weaponData,
               std::shared_ptr<IInventoryItemData> itemData,
               std::shared_ptr<IBulletFactory> bulletFactory,
               std::shared_ptr<IDispersionBehavior> dispersion,
               std::shared_ptr<IWeaponMagazine> magazine,
               std::shared_ptr<IWeaponAnimatorController> animator,
               std::shared_ptr<IWeaponAimBehavior> aimBehavior,
               std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
               std::shared_ptr<core::IAudioController> audio)
    : WeaponBase(std::move(owner), std::move(weaponData), std::move(itemData), std::move(animator),
                 std::move(aimBehavior)),
      _bulletFactory(std::move(bulletFactory)),
      _dispersion(std::move(dispersion)),
      _magazine(std::move(magazine)),
      _timeProvider(std::move(timeProvider)),
      _audio(std::move(audio)) {
  AimBehavior()->SetWeapon(this);
  // The reload that this may start is silent, since the weapon listens only afterwards.
  _magazine->OnChangeAmmoInvoke();
  _magazine->OnReload.Add(this, &Weapon::OnReload);
}

bool Weapon::GetShootAvailable() const {
  // An empty clip blocks shooting only if the magazine has a clip size above 0; otherwise the
  // total count alone decides.
  const bool isClipEmpty = _magazine->BulletCountInMagazine() > 0 && _magazine->BulletCount() == 0;
  return _timeProvider->Time() >= _lastShotTime + WeaponData()->Cooldown && !IsDisposed() &&
         !_magazine->IsReloading() && _magazine->TotalBulletCount() > 0 && !isClipEmpty;
}

void Weapon::ShotToCameraDirection() {
  Fire(LogicUnit::ShotToCameraDirection);
  if (WeaponType() == EWeaponType::Sniper && AimBehavior()->AimState()) {
    KickScope();
  }
}

void Weapon::ShotToWeaponDirection() {
  Fire(LogicUnit::ShotToWeaponDirection);
}

void Weapon::NetworkShot(const Vec3& position, const Vec3& direction, double shotTime) {
  // Unusable values are dropped before any state changes; a direction of zero length gives the
  // bullet nowhere to fly.
  if (IsDisposed() || !IsFinite(position) || !IsFinite(direction) || !std::isfinite(shotTime) ||
      SquaredLength(direction) == 0) {
    return;
  }
  OnShot();
  const auto lastTime = std::exchange(_lastReplayTime, shotTime);
  // Each call is compared with the one just before it, so times of 10.00, 10.00 and 10.01 make one
  // sound and 10.15 makes another. The absolute difference lets pellets arrive out of order.
  if (!lastTime || std::abs(shotTime - *lastTime) > kSameShotWindow) {
    PlayAt(WeaponData()->SoundShot, Owner()->Position());
  }
  if (const auto bullet = TakeBullet()) {
    Send(LogicUnit::NetworkShot, NetworkShotData{position, direction, bullet, shotTime});
  }
}

void Weapon::Release() {
  _audio->AudioController2D()->ReturnAudioSource(_reloadSource);
  if (_dispersion) {
    _dispersion->Dispose();
  }
  // Unsubscribed before the magazine is disposed, so that nothing it raises on the way out reaches
  // this weapon.
  _magazine->OnReload.RemoveAll(this);
  _magazine->Dispose();
}

// The copies that the player sees lead by the flight of the bullets that he fires, from the moment
// that he takes the firearm up, not only once it has fired.
void Weapon::TakenUp() {
  if (Owner()->IsLocalPlayer()) {
    if (const auto speed = _bulletFactory->Speed(WeaponData()->BulletName)) {
      SetShotSpeed(*speed);
    }
  }
}

// Checks neither cooldown nor ammo: callers ask GetShootAvailable first.
void Weapon::Fire(LogicUnit launch) {
  if (IsDisposed()) {
    return;
  }
  OnShot();
  WeaponAnimatorController()->Shot();
  PlayAt(WeaponData()->SoundShot, Owner()->Position());
  _lastShotTime = _timeProvider->Time();
  for (int pellet = 0; pellet < WeaponData()->PelletsCount; ++pellet) {
    FirePellet(launch);
  }
  // Once per shot, whatever the pellet count: a shot of eight pellets makes one call.
  _magazine->PopAmmo();
}

void Weapon::FirePellet(LogicUnit launch) {
  const auto bullet = TakeBullet();
  // Without a bullet the pellet is skipped and the spread does not grow, but Fire still takes the
  // ammo.
  if (!bullet) {
    return;
  }
  if (_dispersion) {
    // Shoot runs for each pellet and before the draw, so after a full rest a TimeSmoothDipersion
    // sends the first pellet true and spreads the later ones of the same shot.
    _dispersion->Shoot();
    bullet->SetDispersion(_dispersion->CalculateDispersion());
  }
  Send(launch, bullet);
}

Handle<IBullet> Weapon::TakeBullet() {
  const auto bullet = _bulletFactory->CreateBullet(WeaponData()->BulletName);
  if (bullet) {
    bullet->InitializationLogic(Owner()->Id(), WeaponData()->Damage, WeaponData());
    // The position is read when the callback runs, so the sound comes from where the bullet is at
    // the impact, not from the muzzle.
    bullet->SetOnCollisionCallback(
        {this, [this, bullet] { PlayAt(WeaponData()->SoundBulletImpact, bullet->Position()); }});
  }
  return bullet;
}

void Weapon::KickScope() {
  const auto* player = dynamic_cast<IPlayer*>(Owner().Get());
  if (!player || !player->IsLocalPlayer()) {
    return;
  }
  if (const auto camera = player->AvatarsContainer()->AvatarCameraController()) {
    camera->ShotUp();
  }
}

void Weapon::PlayAt(const std::string& sound, const Vec3& position) {
  if (!sound.empty()) {
    _audio->AudioController3D()->PlayOneSound(sound, position);
  }
}

void Weapon::OnReload(EReloadState state) {
  // Any state other than Done is handled as the start of a reload.
  if (state == EReloadState::Done) {
    WeaponAnimatorController()->ResetTriggers();
    return;
  }
  if (Owner()->IsLocalPlayer() && Selected()) {
    PlayReloadSound();
  }
  Send(LogicUnit::Reload);
  WeaponAnimatorController()->Reload();
}

void Weapon::PlayReloadSound() {
  // The source is fetched on the first audible reload and kept for later ones until Release
  // returns it.
  if (!_reloadSource) {
    _reloadSource = _audio->AudioController2D()->GetAudioSource(WeaponData()->SoundReload, 1);
  }
  if (_reloadSource) {
    _reloadSource->Play();
  }
}

}  // namespace ringfall::game
