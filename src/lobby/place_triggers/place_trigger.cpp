/*
 * Passes zone events from the view's binder to whoever subscribed to that zone. Entering and
 * leaving arrive as two separate events and merge in `Report`, with a bool to tell them apart.
 */
#include "lobby/place_triggers/place_trigger.h"

namespace ringfall::lobby {

void BasePlaceTriggerController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::OnTriggerEnter, this,
                             [this](EBasePlaceTrigger zone) { Report(zone, true); });
  _binder->AddListenerObject(LogicUnit::OnTriggerExit, this,
                             [this](EBasePlaceTrigger zone) { Report(zone, false); });
}

void BasePlaceTriggerController::Subscribe(EBasePlaceTrigger baseTrigger, Delegate<bool> action) {
  _eventSubscriber.Subscribe(baseTrigger, std::move(action));
}

void BasePlaceTriggerController::Report(EBasePlaceTrigger zone, bool hasEntered) {
  // Set before the subscribers run, so that `CurrentPlaceTrigger` already gives them this zone.
  // Leaving does not clear it.
  _currentPlaceTrigger = zone;
  _eventSubscriber.Invoke(zone, hasEntered);
}

}  // namespace ringfall::lobby
