#pragma once

#include "content/kit/widget.h"
#include "lobby/main_menu/main_menu_view.h"

namespace ringfall::content {

// Makes `window` the main menu, whose battle button is given.
lobby::MainMenuView& MakeMainMenu(Widget window, Widget battleButton);
// A large button that fills its place, and draws the eye for as long as it can be pressed.
Widget AddBattleButton(Widget place);

}  // namespace ringfall::content
