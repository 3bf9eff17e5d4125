#pragma once

#include "content/kit/widget.h"
#include "lobby/window_bar/lobby_windows_view.h"

namespace ringfall::content {

// Makes `window` the lobby's tab bar. The tabs fill `place`, which lies in it.
lobby::LobbyWindowsView& MakeWindowBar(Widget window, Widget place);

}  // namespace ringfall::content
