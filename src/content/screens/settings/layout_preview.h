#pragma once

#include "content/kit/widget.h"
#include "game/hud/layout/ui_layout_mode.h"

namespace ringfall::content {

// A small 16:9 picture of the HUD's controls, drawn from the layout's own table.
Widget AddLayoutPreview(Widget parent, game::EGameUiLayoutMode mode, float width);

}  // namespace ringfall::content
