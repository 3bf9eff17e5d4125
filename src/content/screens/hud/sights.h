#pragma once

#include "content/kit/widget.h"

namespace ringfall::content {

// The sniper's scope, the crosshair and the hit marker.
void AddSights(Widget hud);

}  // namespace ringfall::content
