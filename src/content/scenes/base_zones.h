#pragma once

#include "content/scenes/world.h"
#include "lobby/place_triggers/place_trigger_view.h"

namespace ringfall::content {

// Makes triggers of the hub's four walk-in boxes.
lobby::BasePlaceTriggerView& AddZones(const World& world);
// Writes on the boards over the zones and the weapon stands.
void AddSigns(const World& world);

}  // namespace ringfall::content
