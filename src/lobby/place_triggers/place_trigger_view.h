#pragma once

#include <vector>

#include "core/lbv/view.h"
#include "kestrel/physics/contact.h"
#include "lobby/place_triggers/place_trigger.h"

namespace ringfall::lobby {

// Sits on a zone's trigger volume, and reports the player once however many colliders it has.
class BasePlaceTriggerItem final : public Component, public ITriggerListener {
 public:
  static constexpr const char* PlayerTag = "Player";

  explicit BasePlaceTriggerItem(EBasePlaceTrigger placeType) : _placeType(placeType) {}

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // With true on entering.
  Event<EBasePlaceTrigger, bool> OnTriggerAction;

 private:
  EBasePlaceTrigger _placeType;
  int _collisionsCount = 0;
};

class BasePlaceTriggerView final : public core::View<EBasePlaceTriggerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EBasePlaceTriggerLogicUnit> binder) override;

  std::vector<Handle<BasePlaceTriggerItem>> PlaceTriggers;

 private:
  void Send(EBasePlaceTrigger zone, bool hasEntered);
};

}  // namespace ringfall::lobby
