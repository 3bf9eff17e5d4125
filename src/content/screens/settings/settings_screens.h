#pragma once

#include "content/kit/widget.h"
#include "infrastructures/menu_views.h"

namespace ringfall::content {

// A button for the HUD's corner that fills its parent.
Widget AddSettingsButton(Widget parent);

// The general and controls windows, opened by `openButton`. Gives the button that leaves the match.
Widget AddMatchSettings(core::SettingsViews& views, Widget openButton);
// All five windows, with the pools of their rows and tiles.
void AddMenuSettings(core::MenuViews& views, Widget openButton);

}  // namespace ringfall::content
