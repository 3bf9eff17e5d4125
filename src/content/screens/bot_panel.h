#pragma once

#include "content/kit/widget.h"
#include "game/bots/panel/bot_manager_ui_view.h"

namespace ringfall::content {

// Fills its parent, the page of the match menu's bot tab.
game::BotManagerUiView& AddBotPanel(Widget parent);

}  // namespace ringfall::content
