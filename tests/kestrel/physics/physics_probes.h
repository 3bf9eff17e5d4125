#pragma once

#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/contact.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {

// Walks its body as a player's controls do.
struct Legs final : Component {
  void FixedStep(float deltaTime) override {
    auto& body = Object().Require<PhysicsBody>();
    body.MovePosition(body.Position() + Velocity * deltaTime);
  }

  Vec3 Velocity;
};

// Writes down what its object hears, by the names of the others.
struct Witness final : Component, IContactListener, ITriggerListener {
  void OnContact(const Contact& contact) override {
    Contacts.push_back(contact.Other.Name());
    OwnCollider = contact.OwnCollider;
    Point = contact.Point;
    Normal = contact.Normal;
  }
  void OnTriggerEnter(Collider& other) override { Crossings += "+" + other.Object().Name(); }
  void OnTriggerExit(Collider& other) override { Crossings += "-" + other.Object().Name(); }

  std::vector<std::string> Contacts;
  std::string Crossings;
  Collider* OwnCollider = nullptr;
  Vec3 Point, Normal;
};

}  // namespace kestrel
