#pragma once

#include "content/kit/widget.h"

namespace ringfall::content {

// Tells those who play with a mouse how to reach the panels. It lies at the bottom of the parent.
void AddPointerHint(Widget parent);

}  // namespace ringfall::content
