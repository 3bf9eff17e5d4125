#pragma once

#include "content/kit/buttons.h"

namespace ringfall::content {

struct WindowParts {
  // Covers and dims the whole parent. It starts shown: call Inactive or Hidden on it.
  Widget Root;
  Widget Frame;
  Widget Title;
  // A button, which Escape presses too.
  Widget Close;
  // The room under the title, inside the margins: 48 units narrower and 116 lower than the frame.
  Widget Body;
};

// A modal window in the middle of the screen, which frees a locked mouse while it is open. At most
// 1240 by 680 fits every screen.
WindowParts AddWindow(Widget parent, std::string name, const Words& title, Vec2 size);

}  // namespace ringfall::content
