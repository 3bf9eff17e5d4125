/*
 * Blows up a barrel a random moment after its flag is set. Update starts the routine, which waits,
 * spawns the wreck, runs the blast and spawns the explosion.
 */
#include "core/demos/explosive_barrel.h"

#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/random.h"

namespace ringfall::core {

void ExplosiveBarrelScript::Update(float) {
  // The exchange runs only when the flag is set, and lets just one routine start although the flag
  // stays true.
  if (explode && !std::exchange(_routineStarted, true)) {
    StartRoutine(Explode(Random::Current().Range(minTime, maxTime)));
  }
}

Routine ExplosiveBarrelScript::Explode(float delay) {
  co_await Seconds(delay);
  SceneObject& barrel = Object();
  destroyedBarrelTemplate->Instantiate(barrel.Position(), barrel.Rotation());
  Blast();
  explosionTemplate->Instantiate(barrel.Position(), barrel.Rotation());
  // Destroyed last, because the steps above still read its position and rotation.
  barrel.Destroy();
}

void ExplosiveBarrelScript::Blast() const {
  for (const Collider* collider : Physics::OverlapSphere(Object().Position(), explosionRadius)) {
    const SceneObject& object = collider->Object();
    if (auto* body = object.Get<PhysicsBody>()) {
      Push(*body);
    }
    if (object.Tag() == "ExplosiveBarrel") {
      // The other barrel waits out its own delay, so a chain goes off in sequence. A barrel that
      // finds itself here is unaffected, as its routine has already started.
      object.Require<ExplosiveBarrelScript>().explode = true;
    } else if (object.Tag() == "Target") {
      object.Require<DemoTarget>().isHit = true;
    }
  }
}

void ExplosiveBarrelScript::Push(PhysicsBody& body) const {
  const Vec3 away = body.Position() - Object().Position();
  // Halfway out, at 6.25 of 12.5 metres, a force of 4000 drops to 2000. Multiplying by the step's
  // length turns it into an impulse.
  const float force = Lerp(explosionForce, 0, Length(away) / explosionRadius);
  body.AddImpulse(Normalized(away) * force * Time::kFixedDelta);
}

}  // namespace ringfall::core
