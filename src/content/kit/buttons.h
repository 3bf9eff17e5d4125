#pragma once

#include "content/kit/labels.h"
#include "kestrel/ui/control.h"

namespace ringfall::content {

// Primary is for the one thing that a screen invites the player to do. Glass lies over the world.
enum class EButtonStyle { Primary, Secondary, Danger, Glass };

// 220 units wide, with a child "Label".
Widget AddButton(Widget parent, std::string name, const Words& words = {},
                 EButtonStyle style = EButtonStyle::Primary);
// The same with a child "Icon" before the label.
Widget AddButton(Widget parent, std::string name, std::string_view icon, const Words& words,
                 EButtonStyle style = EButtonStyle::Primary);
// Square, with a child "Icon".
Widget AddIconButton(Widget parent, std::string name, std::string_view icon,
                     EButtonStyle style = EButtonStyle::Secondary);

// A round control over the world, with a child "Icon". A held one is a core::CustomButton.
Widget AddHudButton(Widget parent, std::string name, std::string_view icon, float diameter);
Widget AddHeldButton(Widget parent, std::string name, std::string_view icon, float diameter);

// Turns a card, or any other widget, into a button.
Widget MakeButton(Widget widget);

}  // namespace ringfall::content
