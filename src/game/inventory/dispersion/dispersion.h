#pragma once

#include "core/lifecycle/event_mediator.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/support/math.h"

namespace ringfall::core {
class IKestrelTimeProvider;
}

namespace ringfall::game {

// Draws the random offset that is added to each bullet's direction.
class IDispersionBehavior : public core::IUpdatable, public virtual IDisposable {
 public:
  virtual void Shoot() = 0;
  virtual void SetWeaponData(WeaponDataPtr weaponData) = 0;
  virtual Vec3 CalculateDispersion() = 0;
};

// Every bullet spreads alike.
class StaticDipersion final : public IDispersionBehavior {
 public:
  void Shoot() override {}
  void SetWeaponData(WeaponDataPtr weaponData) override { _weaponData = std::move(weaponData); }
  Vec3 CalculateDispersion() override;
  void CustomUpdate(float) override {}
  void Dispose() override {}

 private:
  WeaponDataPtr _weaponData;
};

// The first shot flies true; the spread grows in a burst and falls back while the weapon rests.
class TimeSmoothDipersion final : public IDispersionBehavior, public Listener {
 public:
  static constexpr float DipersionSpeed = 5;

  TimeSmoothDipersion(Handle<core::IKestrelEventMediator> mediator,
                      std::shared_ptr<core::IKestrelTimeProvider> timeProvider);

  // How much of the weapon's dispersion applies now, 0 to 1.
  float Factor() const { return _factor; }

  void Shoot() override;
  void SetWeaponData(WeaponDataPtr weaponData) override { _weaponData = std::move(weaponData); }
  Vec3 CalculateDispersion() override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  // Until when a shot continues the burst.
  float BurstEnd() const;

  Handle<core::IKestrelEventMediator> _mediator;
  std::shared_ptr<core::IKestrelTimeProvider> _timeProvider;
  float _lastShotTime = 0;
  float _factor = 0;
  WeaponDataPtr _weaponData;
};

}  // namespace ringfall::game
