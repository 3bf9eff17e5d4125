#pragma once

#include "content/kit/buttons.h"

namespace ringfall::content {

// One of several cards to choose from. Views lock the chosen one, so locked it is not greyed.
Widget AddChoiceCard(Widget parent, std::string name);
// The same for the root of a template.
Widget MakeChoiceCard(Widget root);
// An area over the parent whose children are seen only while the control is locked.
Widget AddWhileLocked(Widget parent, Handle<Control> control);
// An accent frame and a tick over the parent, seen only while the control is locked.
void AddChosenMark(Widget parent, Handle<Control> control);
// A tick on an accent disc.
Widget AddTick(Widget parent, std::string name);

}  // namespace ringfall::content
