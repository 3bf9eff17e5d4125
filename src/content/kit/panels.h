#pragma once

#include "content/kit/widget.h"
#include "kestrel/ui/image.h"

namespace ringfall::content {

// A plain coloured rectangle.
Widget AddBox(Widget parent, std::string name, const Color& color);
// A large raised surface that stops touches.
Widget AddPanel(Widget parent, std::string name);
// A row or tile on a panel.
Widget AddCard(Widget parent, std::string name);
// A translucent plate over the world, which lets touches through.
Widget AddGlass(Widget parent, std::string name);
// A circle's line.
Widget AddRing(Widget parent, std::string name, const Color& color, float width);
// A soft round patch of light.
Widget AddGlow(Widget parent, std::string name, const Color& color, float diameter);
// A thin line across a column.
Widget AddDivider(Widget parent);
// An accent line round a card, switched off until a view enables it.
Outline& AddHighlight(Widget card);

// A picture that keeps its proportions: a resource path, or a bare name for one under "Icons/".
// With no path it is empty until a view sets its sprite.
Widget AddIcon(Widget parent, std::string name, std::string_view path = {});
// The same, stretched over its rectangle.
Widget AddPicture(Widget parent, std::string name, std::string_view path);

struct BarParts {
  Widget Track;
  // An Image, full until a view sets its fill amount.
  Widget Fill;
};
BarParts AddBar(Widget parent, std::string name, const Color& color = theme::kAccent);

}  // namespace ringfall::content
