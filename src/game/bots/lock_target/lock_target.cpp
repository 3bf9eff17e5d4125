/*
 * Moves an aim point every frame to where the target is heading, plus a random offset that glides
 * and does not jump. Both parts depend on the distance between the two characters' view positions.
 */
#include "game/bots/lock_target/lock_target.h"

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "kestrel/support/random.h"

namespace ringfall::game {
namespace {

// Lifts the aim from the character's position to its eyes.
const Vec3 kUpOffset{0, 1.6f, 0};
// At this many metres the lead is longest: one second.
constexpr float kLongestLeadDistance = 100;
constexpr float kWobblePerMetre = 0.15f;
constexpr float kWobbleExponent = 0.3f;

}  // namespace

// The target must exist here, since its position is read at once.
LockTarget::LockTarget(Handle<ICharacter> ownerPlayer, Handle<ICharacter> targetPlayer,
                       float dipersion)
    : _ownerPlayer(std::move(ownerPlayer)),
      _targetPlayer(std::move(targetPlayer)),
      _dipersion(dipersion == 0 ? DefaultDispersion : dipersion),
      _position(_targetPlayer->Position() + kUpOffset) {}

void LockTarget::CustomUpdate(float deltaTime) {
  if (_ownerPlayer && _targetPlayer) {
    const float distance =
        Distance(_ownerPlayer->Model()->ViewPosition(), _targetPlayer->Model()->ViewPosition());
    _position = Predict(distance) + Wobble(distance, deltaTime);
  }
}

Vec3 LockTarget::Predict(float distance) const {
  // At 50 metres the share is 0.5 and the lead 1.5 * 0.5 = 0.75 seconds; the curve flattens
  // towards 100 metres.
  const float share = distance / kLongestLeadDistance;
  const float leadTime = (2 - share) * share;
  return _targetPlayer->Position() + kUpOffset + _targetPlayer->Model()->Velocity() * leadTime;
}

Vec3 LockTarget::Wobble(float distance, float deltaTime) {
  _counterTime -= deltaTime;
  if (_counterTime < 0) {
    // With a dispersion of 0.3 the radius is about 0.55 at 50 metres and 0.68 at 100, so it grows
    // ever more slowly.
    const float radius = _dipersion * std::pow(kWobblePerMetre * distance, kWobbleExponent);
    _randomVectorFrom = _randomVectorTo;
    _randomVectorTo = Normalized(Random::Current().InsideUnitSphere()) * radius;
    // Adding, not assigning, carries the time overrun into the next interval.
    _counterTime += DeltaTimeGetRandomVector;
  }
  // The counter runs down, so the share falls from 1 to 0 and the offset moves from the old vector
  // to the new.
  return Lerp(_randomVectorTo, _randomVectorFrom, _counterTime / DeltaTimeGetRandomVector);
}

}  // namespace ringfall::game
