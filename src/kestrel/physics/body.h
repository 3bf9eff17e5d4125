#pragma once

#include <vector>

#include "kestrel/physics/walker.h"
#include "kestrel/scene/component.h"
#include "kestrel/scene/layers.h"

namespace kestrel {

class CapsuleCollider;
class CollisionWorld;

// Moves its object by velocity and gravity, and never turns it. What stops it depends on its kind:
//  - A character has a solid CapsuleCollider on the same object. It stands on slopes, climbs steps
//    and slides along walls. Solid colliders on its descendants are hit zones: only projectiles and
//    queries meet them, and projectiles then pass the capsule itself.
//  - A projectile is a point swept along its way. It pushes nothing, and nothing meets it.
//  - Anything else is stopped by nothing. Make it kinematic to carry a trigger about.
//
// The object is shown between the last two steps, so that motion is smooth at any frame rate.
// Moving the object itself teleports the body.
class PhysicsBody final : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  Vec3 Position();
  // Puts the body there, whatever lies between, and ends a character's fall. The object follows
  // with the next step.
  void SetPosition(const Vec3& position);
  // Walks there during the next step, on top of what velocity and gravity do.
  void MovePosition(const Vec3& position);
  Quat Rotation() const;
  // Both turn the object at once.
  void SetRotation(const Quat& rotation);
  void MoveRotation(const Quat& rotation) { SetRotation(rotation); }

  // Without what `MovePosition` adds.
  const Vec3& Velocity() const { return _velocity; }
  void SetVelocity(const Vec3& velocity);
  void AddImpulse(const Vec3& impulse) { SetVelocity(_velocity + impulse / _mass); }

  void SetMass(float kilograms) { _mass = kilograms; }
  // The share of its velocity that it loses a second: it falls at `kGravity / drag` at most.
  float Drag() const { return _drag; }
  void SetDrag(float drag) { _drag = drag; }
  // A character with neither gravity nor its capsule is out of play, and stays where it is.
  bool HasGravity() const { return _hasGravity; }
  void SetGravity(bool hasGravity) { _hasGravity = hasGravity; }
  // A kinematic body goes only where it is put.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
  // The layers that stop it; all at first.
  void SetCollidesWith(LayerMask layers) { _collidesWith = layers; }

  // Whether a character stood on something at the end of the last step.
  bool IsGrounded() const { return _isGrounded; }
  // How far the lowest point of a character's capsule is below the object; 0 for other bodies.
  float FeetDepth() const;
  // Set while a navigation agent moves the object; the body then leaves it alone.
  void SetSteered(bool isSteered);

  // A projectile that hits scenery stops for good. At a character it waits until the next frame has
  // ended, which gives listeners time to take it away, and then flies on through that character.
  void SetProjectile(bool isProjectile = true);
  // Lets a projectile pass a character, such as its shooter, until it is next switched off.
  // When told of none, it passes the one that it starts inside of.
  void PassThrough(const PhysicsBody& character) { _passed.emplace_back(&character); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CollisionWorld;
  friend class Physics;
  friend class Triggers;

  bool IsCharacter() const { return _capsule && !_isProjectile; }
  bool IsSolidCharacter() const;
  void RefileColliders();
  void FollowObject();
  void Teleport(const Vec3& position);

  // Appends what it began to touch.
  void Step(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun);
  void Simulate(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun);
  void Walk(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun);
  void Fly(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun);
  void Show(float fraction);

  Vec3 _position;
  Vec3 _velocity;
  std::optional<Vec3> _move;
  Vec3 _stepStart, _stepEnd, _shown;

  float _mass = 1;
  float _drag = 0;
  LayerMask _collidesWith = kAllLayers;
  bool _hasGravity = true;
  bool _isKinematic = false;
  bool _isProjectile = false;
  bool _isSteered = false;
  bool _isGrounded = false;

  Handle<CapsuleCollider> _capsule;
  std::optional<Walker> _walker;
  std::vector<Handle<Collider>> _touched;

  std::vector<Handle<const PhysicsBody>> _passed;
  std::uint64_t _waitsUntilFrame = 0;
  bool _isStuck = false;
  bool _hasFlown = false;

  // Kept by the world: the running colliders, how far they reach from the object, and their layers.
  std::vector<Collider*> _parts;
  float _reach = 0;
  LayerMask _partLayers = 0;
};

}  // namespace kestrel
