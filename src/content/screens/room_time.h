#pragma once

#include "content/kit/widget.h"
#include "game/modes/round/game_time_view.h"

namespace ringfall::content {

// The match's clock, filling its place on the HUD.
game::GameTimeView& AddRoomTime(Widget place);

}  // namespace ringfall::content
