/*
 * Runs each physics step in a fixed order: the world is synced, the bodies move and report new
 * touches, trigger crossings are worked out, and only then do listeners hear of any of it. Results
 * wait in local lists, so no listener runs while a body is in the middle of its step. The ray
 * queries turn their arguments into a segment and pass it to the current engine's world.
 */
#include "kestrel/physics/physics.h"

#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/contact.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/log.h"

namespace kestrel {
namespace {

// Metres; more than any world is across.
constexpr float kLongestRay = 4000;

// Objects are destroyed only at the end of the frame, so plain pointers outlast the delivery.
struct Collision {
  PhysicsBody* Mover;
  Collider* MoverCollider;
  Touching Touch;
};

// Climbs from the source to the first object that has the interface, and calls the listeners on
// that object only. If none has it, `object` ends up null and the loop below does nothing.
template <class Interface, class Call>
void Notify(SceneObject& source, Call call) {
  SceneObject* object = &source;
  while (object && !object->Get<Interface>()) {
    object = object->Parent();
  }
  // By index: a listener may add components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    if (auto* listener = dynamic_cast<Interface*>(component); listener && component->IsRunning()) {
      Guarded([&] { call(*listener); });
    }
  }
}

void Deliver(const Collision& collision) {
  const auto& [other, point, normal] = collision.Touch;
  SceneObject& mover = collision.Mover->Object();
  SceneObject& touched = other->Body() ? other->Body()->Object() : other->Object();
  // The normal points away from what was touched, so the other side gets it negated: on a floor
  // the mover sees (0, 1, 0) and the floor (0, -1, 0).
  const Contact moverSide{touched, collision.MoverCollider, point, normal};
  const Contact touchedSide{mover, other, point, -normal};
  Notify<IContactListener>(mover, [&](auto& listener) { listener.OnContact(moverSide); });
  Notify<IContactListener>(other->Object(),
                           [&](auto& listener) { listener.OnContact(touchedSide); });
}

void Deliver(Collider& to, Collider& other, bool isEntry) {
  Notify<ITriggerListener>(to.Object(), [&](ITriggerListener& listener) {
    isEntry ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
  });
}

}  // namespace

SceneObject& RaycastHit::Object() const {
  return Target->Object();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  // The default distance is infinite, and multiplying by it would give an end that Linecast
  // rejects. Clamped, it becomes 4000, and a negative distance becomes 0.
  const float distance = std::clamp(maxDistance, 0.f, kLongestRay);
  return Linecast(ray.Origin, ray.Origin + Normalized(ray.Direction) * distance, layers);
}

std::optional<RaycastHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
  const auto hit = IsFinite(to - from) ? Current()._world.Cast(from, to, layers) : std::nullopt;
  if (!hit) {
    return std::nullopt;
  }
  return RaycastHit{hit->Other, hit->Point, hit->Normal, Distance(from, hit->Point)};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
  return Current()._world.Overlap(center, radius, layers);
}

std::optional<float> Physics::GroundBelow(const Vec3& point, float depth) {
  // The result is a height and not a distance: from y = 10 with a depth of 3 the segment ends at
  // 7, and ground found at 8 gives 8.
  const Vec3 end = point - kUp * std::min(depth, kLongestRay);
  const auto hit = Current()._world.CastAtScenery(point, end, kAllLayers);
  return hit ? std::optional(hit->Point.y) : std::nullopt;
}

void Physics::OnPhase(EFramePhase phase, float deltaTime) {
  if (phase == EFramePhase::Physics) {
    Step(deltaTime);
  } else if (phase == EFramePhase::AfterPhysics) {
    const float fraction = Time::FixedFraction();
    for (PhysicsBody* body : _world.Bodies()) {
      body->Show(fraction);
    }
  }
}

void Physics::Step(float deltaTime) {
  _world.Sync();
  std::vector<Collision> collisions;
  std::vector<Touching> begun;
  for (PhysicsBody* body : _world.Bodies()) {
    begun.clear();
    body->Step(_world, deltaTime, begun);
    for (const Touching& touch : begun) {
      collisions.push_back({body, body->IsCharacter() ? body->_capsule.Get() : nullptr, touch});
    }
  }
  // Taken before any delivery, so what listeners do cannot change which crossings this step
  // reports.
  const std::vector<Crossing> crossings = _triggers.FindCrossings(_world);

  for (const Collision& collision : collisions) {
    Deliver(collision);
  }
  for (const auto& [visitor, trigger, isEntry] : crossings) {
    // An exit may carry an empty handle when its trigger is gone; then neither side is told.
    if (trigger) {
      Deliver(*trigger, *visitor, isEntry);
      Deliver(*visitor, *trigger, isEntry);
    }
  }
}

}  // namespace kestrel
