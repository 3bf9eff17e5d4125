#pragma once

#include <optional>

#include "core/lifecycle/event_mediator.h"
#include "game/inventory/weapons/weapon_base.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
class IKestrelAPI;
}  // namespace ringfall::core

namespace ringfall::game {

class ICharactersStorage;

// The fists. Every client runs each blow's hit test; the one that simulates the victim deals the
// damage, when the arm has had time to get there.
class WeaponDefault final : public WeaponBase, public core::IUpdatable {
 public:
  // In metres, degrees to either side, seconds and metres.
  static constexpr float MaxDistanceToHit = 2.8f;
  static constexpr float MaxAngleToDetectAttack = 22.5f;
  static constexpr float TimeBeforeToHit = 0.35f;
  static constexpr float MaxDistanceToShowGroundFx = 1.4f;

  WeaponDefault(Handle<ICharacter> owner, std::shared_ptr<IWeaponAnimatorController> animator,
                WeaponDataPtr weaponData, std::shared_ptr<IWeaponAimBehavior> aimBehavior,
                std::shared_ptr<IInventoryItemData> itemData,
                std::shared_ptr<core::IAudioController> audio,
                Handle<ICharactersStorage> charactersStorage,
                std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                Handle<core::IKestrelEventMediator> mediator);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  std::shared_ptr<IWeaponMagazine> WeaponMagazine() const override { return nullptr; }
  // The blow itself minds the interval.
  bool GetShootAvailable() const override { return true; }
  void ShotToCameraDirection() override;
  void ShotToWeaponDirection() override { ShotToCameraDirection(); }
  void NetworkShot(const Vec3& position, const Vec3& direction, double shotTime) override;
  void CustomUpdate(float deltaTime) override;

 private:
  void Release() override;

  void Strike();
  std::shared_ptr<ICharacter> FindTarget() const;
  float AngleTo(const ICharacter& other) const;
  void StrikeScenery();

  std::shared_ptr<core::IAudioController> _audio;
  Handle<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  Handle<core::IKestrelEventMediator> _mediator;
  // Seconds until the next blow.
  std::optional<float> _reloadTimer;
  // As the view last reported it; a remote view never does.
  std::optional<Ray> _spawnBulletPoint;
  Handle<AudioSource> _missHitAudioSource;
  Handle<AudioSource> _hitAudioSource;
};

}  // namespace ringfall::game
