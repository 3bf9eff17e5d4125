#pragma once

#include "content/kit/widget.h"
#include "lobby/rank/rank_window_view.h"

namespace ringfall::content {

inline constexpr Vec2 kRankPanelSize{560, 76};

// The leagues as a strip that fills its place and is always shown. Its buttons make a row in
// `buttonsPlace`.
lobby::RankWindowView& AddRankPanel(Widget place, Widget buttonsPlace);
// The leagues as a window of its own, which starts hidden.
lobby::RankWindowView& AddRankWindow(Widget openButton);

}  // namespace ringfall::content
