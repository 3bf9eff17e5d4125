#pragma once

#include "lobby/search_game/search_game_view.h"
#include "lobby/select_mode/select_mode_view.h"

// Each brings its own canvas, and starts hidden.
namespace ringfall::content {

lobby::SelectModeView& AddModeSelection();
lobby::SerachGameView& AddSearchGamePanel();

}  // namespace ringfall::content
