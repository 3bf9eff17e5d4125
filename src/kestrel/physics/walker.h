#pragma once

#include <vector>

#include "kestrel/physics/shape.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/math.h"

namespace kestrel {

class Collider;
class CollisionWorld;

// A place on a collider's surface.
struct Touching {
  Collider* Other = nullptr;
  Vec3 Point;
  Vec3 Normal;
};

struct Stance {
  Vec3 Feet;
  Vec3 Velocity;
  bool IsGrounded = false;
};

// Moves a character through the scenery. Its capsule floats a step's height above the feet, so only
// walls and ceilings meet it, and a ray finds the ground. Nothing then pushes it down a slope.
class Walker {
 public:
  static constexpr float kStepHeight = 0.4f;
  static constexpr float kMinGroundNormalY = 0.64f;  // 50 degrees.

  Walker(float radius, float height);

  // Gives each collider that it touched on the way, once; the list lasts until the next call.
  const std::vector<Touching>& Step(Stance& stance, const std::optional<Vec3>& move,
                                    float deltaTime, CollisionWorld& world, LayerMask layers);

 private:
  void Stride(Stance& stance, const Vec3& move);
  void Fall(Stance& stance, float deltaTime);
  bool FindFooting(Stance& stance, float maxShift);
  // False when it is still stuck in something.
  bool PushOutSideways(Vec3& feet);
  void PushOut(Stance& stance);
  std::optional<Penetration> Deepest(const Vec3& feet);
  int PiecesOf(const Vec3& way) const;
  void Record(const Touching& touch);

  float _radius;
  float _height;
  float _lift;
  Shape _capsule;
  std::vector<Collider*> _near;
  std::vector<Touching> _touches;
};

}  // namespace kestrel
