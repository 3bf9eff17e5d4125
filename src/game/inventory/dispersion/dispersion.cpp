/*
 * Turns a weapon's Dispersion into a random offset for a bullet, either at full strength or scaled
 * by a factor from 0 to 1 that follows the rate of fire. For the scaled kind, Shoot comes before
 * CalculateDispersion for each bullet, and CustomUpdate lowers the factor once the burst is over.
 * Asking for an offset before weapon data is set throws.
 */
#include "game/inventory/dispersion/dispersion.h"

#include "core/providers/time_provider.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

namespace {
constexpr float kBurstGapInCooldowns = 1.5f;

const WeaponData& Required(const WeaponDataPtr& weaponData) {
  if (!weaponData) {
    throw Error("Error. Need set WeaponData");
  }
  return *weaponData;
}

Vec3 RandomOffset(const WeaponData& weapon) {
  const auto draw = [&] { return Random::Current().Range(-weapon.Dispersion, weapon.Dispersion); };
  // Braces draw from left to right.
  return Vec3{draw(), draw(), draw()};
}
}  // namespace

Vec3 StaticDipersion::CalculateDispersion() {
  return RandomOffset(Required(_weaponData));
}

TimeSmoothDipersion::TimeSmoothDipersion(Handle<core::IKestrelEventMediator> mediator,
                                         std::shared_ptr<core::IKestrelTimeProvider> timeProvider)
    : _mediator(std::move(mediator)), _timeProvider(std::move(timeProvider)) {
  _mediator->Register(this);
}

void TimeSmoothDipersion::Shoot() {
  if (_timeProvider->Time() <= BurstEnd()) {
    // With a Dispersion of 0.05 each shot inside the burst adds 0.25, so from 0 the fifth shot of
    // a burst reaches the full spread.
    _factor = Clamp01(_factor + _weaponData->Dispersion * DipersionSpeed);
  }
  _lastShotTime = _timeProvider->Time();
}

Vec3 TimeSmoothDipersion::CalculateDispersion() {
  return RandomOffset(Required(_weaponData)) * _factor;
}

void TimeSmoothDipersion::CustomUpdate(float deltaTime) {
  // The null test stands first because BurstEnd throws without weapon data.
  if (_weaponData && _factor > 0 && _timeProvider->Time() >= BurstEnd()) {
    _factor = Clamp01(_factor - deltaTime);
  }
}

void TimeSmoothDipersion::Dispose() {
  if (_mediator) {
    _mediator->UnRegister(this);
  }
}

float TimeSmoothDipersion::BurstEnd() const {
  return _lastShotTime + kBurstGapInCooldowns * Required(_weaponData).Cooldown;
}

}  // namespace ringfall::game
