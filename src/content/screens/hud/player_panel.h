#pragma once

#include "content/screens/hud/hud.h"
#include "game/hud/player_info/player_info_view.h"

namespace ringfall::content {

// Fills the places "PlayerStats", "PlayerHp" and "PlayerArmor".
game::PlayerInfoView& AddPlayerPanel(const Hud& hud);

}  // namespace ringfall::content
