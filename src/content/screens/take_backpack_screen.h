#pragma once

#include "content/kit/widget.h"

namespace ringfall::game {
class TakeBackpackWindowView;
}

namespace ringfall::content {

struct TakeBackpackParts {
  game::TakeBackpackWindowView& View;
  // All that the window covers: touches on it must not turn the aim.
  Widget Frame;
  // For the inventory window, so that room can be made without leaving the backpack.
  Widget InventoryButton;
};

// A small list between the crosshair and the radar, and the pool of its rows.
TakeBackpackParts AddTakeBackpackWindow();

}  // namespace ringfall::content
