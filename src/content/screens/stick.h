#pragma once

#include "content/kit/widget.h"
#include "core/stick/stick_controller.h"

namespace ringfall::content {

// The area in which the movement stick can be grabbed, with its StickController: by default the
// lower left of the parent. The stick rests near the area's lower left corner.
Widget AddStick(Widget parent, std::string name);

}  // namespace ringfall::content
