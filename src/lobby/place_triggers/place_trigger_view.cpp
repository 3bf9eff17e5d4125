/*
 * Counts the player's colliders in each zone and sends the binder one event for the first to enter
 * and one for the last to leave.
 */
#include "lobby/place_triggers/place_trigger_view.h"

#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::lobby {

void BasePlaceTriggerItem::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so other objects never touch the count. A player with two colliders
  // takes it to 1, which is reported, and then to 2, which is not.
  if (other.Object().Tag() == PlayerTag && ++_collisionsCount == 1) {
    OnTriggerAction(_placeType, true);
  }
}

void BasePlaceTriggerItem::OnTriggerExit(Collider& other) {
  // With two colliders inside, the first exit leaves 1 and stays silent, and the second reaches 0
  // and is reported.
  if (other.Object().Tag() == PlayerTag && --_collisionsCount == 0) {
    OnTriggerAction(_placeType, false);
  }
}

void BasePlaceTriggerView::BinderInitialize(core::BinderRef<EBasePlaceTriggerLogicUnit> binder) {
  _binder = binder;
  for (const auto& item : PlaceTriggers) {
    item->OnTriggerAction.Add(this, &BasePlaceTriggerView::Send);
  }
}

void BasePlaceTriggerView::Send(EBasePlaceTrigger zone, bool hasEntered) {
  using enum EBasePlaceTriggerLogicUnit;
  _binder->InvokeEvent(hasEntered ? OnTriggerEnter : OnTriggerExit, zone);
}

}  // namespace ringfall::lobby
