/*
 * Puts a small glass plate with an "Alt" key cap and a line of text on its parent, and marks it
 * for desktop only.
 */
#include "content/screens/hud/pointer_hint.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"

namespace ringfall::content {

void AddPointerHint(Widget parent) {
  const Widget plate = AddGlass(parent, "PointerHint").Size(290, 34).At(kBottom, {0, 14});
  AddKeyHint(plate, "Alt").At(kMiddleLeft, {10, 0});
  AddLabel(plate, "Text", Tr("POINTER_HINT")).FontSize(theme::kSmallSize).Margin({56, 0, 10, 0});
  ForDesktopOnly(plate);
}

}  // namespace ringfall::content
