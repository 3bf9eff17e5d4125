#pragma once

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace kestrel {
class PhysicsBody;
}

namespace ringfall::core {

// For an object tagged "Target", which a blast marks.
struct DemoTarget final : Component {
  bool isHit = false;
};

// A demo barrel, unlike a match's: it hurts nobody, but pushes bodies away and sets off the other
// objects tagged "ExplosiveBarrel".
class ExplosiveBarrelScript final : public Component {
 public:
  bool explode = false;
  std::shared_ptr<Template> explosionTemplate;
  std::shared_ptr<Template> destroyedBarrelTemplate;
  // Seconds from `explode` to the blast.
  float minTime = 0.05f;
  float maxTime = 0.25f;
  // Metres.
  float explosionRadius = 12.5f;
  // Newtons at the centre, for one physics step; it fades to nothing at the radius.
  float explosionForce = 4000;

 private:
  void Update(float deltaTime) override;
  Routine Explode(float delay);
  void Blast() const;
  void Push(PhysicsBody& body) const;

  bool _routineStarted = false;
};

}  // namespace ringfall::core
