#pragma once

#include "content/kit/widget.h"
#include "lobby/balance/draw_balance_view.h"
#include "lobby/player_info/player_info_view.h"

namespace ringfall::content {

inline constexpr Vec2 kPlayerInfoSize{250, 56};
inline constexpr Vec2 kBalanceSize{256, 44};

// Each fills its place, which should have the size above.
lobby::LobbyPlayerInfoView& AddPlayerInfo(Widget place);
lobby::DrawBalanceView& AddBalance(Widget place);

}  // namespace ringfall::content
