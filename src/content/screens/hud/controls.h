#pragma once

#include "content/kit/widget.h"

namespace ringfall::game {
class InputControllerView;
}

namespace ringfall::content {

// The move stick and the aim zone, which lie under everything that can be pressed.
void AddTouchZones(Widget hud);
// The round buttons with their keys, and on `screen` the view that reads them and the zones.
game::InputControllerView& AddButtons(Widget screen, Widget hud);

}  // namespace ringfall::content
