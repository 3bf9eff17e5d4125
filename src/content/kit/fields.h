#pragma once

#include "content/kit/labels.h"
#include "kestrel/ui/slider.h"
#include "kestrel/ui/text_field.h"

namespace ringfall::content {

// These stretch across their parent and are as high as a thumb needs.

// From 0 to 1 until a view sets its limits.
Widget AddSlider(Widget parent, std::string name);
// Stretches from the bottom to the top instead.
Widget AddVerticalSlider(Widget parent, std::string name);
// A label on the left and a switch on the right.
Widget AddToggle(Widget parent, std::string name, const Words& words = {});
Widget AddTextField(Widget parent, std::string name, const Words& placeholder = {});

// A card for one setting: a row that holds an icon and a label, and waits for the control.
Widget AddSettingRow(Widget parent, std::string name, std::string_view icon, const Words& words);

}  // namespace ringfall::content
