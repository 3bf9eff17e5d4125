#pragma once

#include "kestrel/support/math.h"

// Contacts and triggers are delivered after the physics step, to the running components that
// implement these interfaces on the nearest object, at or above the collider, that has any.
namespace kestrel {

class Collider;
class SceneObject;

struct Contact {
  // What was touched: the object of its body when it has one, or else that of its collider.
  SceneObject& Other;
  // The receiver's own part, such as a hit zone. Null for a projectile, which needs no collider.
  Collider* OwnCollider;
  Vec3 Point;
  // Points away from the other's surface.
  Vec3 Normal;
};

class IContactListener {
 public:
  virtual ~IContactListener() = default;

  // Two solid things began to touch. A projectile hears of it before what it hit does.
  virtual void OnContact(const Contact& contact) = 0;
};

// Both sides hear when a trigger and a collider of a body, which may be a trigger too, begin or
// cease to overlap. Of a character only the colliders on its own object count. Switching a trigger
// off makes everything leave it; a body that is switched off is looked at again when it is back.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace kestrel
