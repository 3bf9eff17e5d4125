/*
 * Makes the coloured shapes that the rest of the kit builds on. Apart from AddHighlight, the
 * functions start from AddBox, an area with a tinted Image, and then change that Image's Shape:
 * corners, border, ring, softness or icon mode. Pictures ask for their texture while they are
 * built.
 */
#include "content/kit/panels.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/texture.h"

namespace ringfall::content {

Widget AddBox(Widget parent, std::string name, const Color& color) {
  const Widget box = AddArea(parent, std::move(name));
  box.Add<Image>().SetColor(color);
  return box;
}

Widget AddPanel(Widget parent, std::string name) {
  const Widget panel = AddBox(parent, std::move(name), theme::kPanel);
  panel.Get<Image>().Shape.Shade = {0.72f, 0.72f, 0.76f, 1};
  return panel.Rounded(theme::kPanelRadius).Bordered(theme::kHairline, 1.5f).Blocking();
}

Widget AddCard(Widget parent, std::string name) {
  const Widget card = AddBox(parent, std::move(name), theme::kCard);
  card.Get<Image>().Shape.Shade = {0.88f, 0.88f, 0.9f, 1};
  return card.Rounded(theme::kRadius);
}

Widget AddGlass(Widget parent, std::string name) {
  return AddBox(parent, std::move(name), theme::kGlass).Rounded(theme::kRadius);
}

Widget AddRing(Widget parent, std::string name, const Color& color, float width) {
  // A caller can give another radius afterwards, as AddChosenMark does for a frame round a card.
  const Widget ring = AddBox(parent, std::move(name), color).Rounded();
  ring.Get<Image>().Shape.RingWidth = width;
  return ring;
}

Widget AddGlow(Widget parent, std::string name, const Color& color, float diameter) {
  // Half of the diameter goes to the disc and half to its softness: 100 gives a disc of 50 with a
  // softness of 50.
  const Widget glow = AddBox(parent, std::move(name), color).Rounded().Size(diameter / 2);
  glow.Get<Image>().Shape.Softness = diameter / 2;
  return glow;
}

Widget AddDivider(Widget parent) {
  return AddBox(parent, "Divider", theme::kHairline).Height(2);
}

Outline& AddHighlight(Widget card) {
  // Reads the card's corner radius, so the card needs its Image and its rounding beforehand.
  auto& outline = card.Add<Outline>(3.0f, card.Get<Image>().Shape.CornerRadius);
  outline.SetColor(theme::kAccent);
  outline.SetEnabled(false);
  return outline;
}

Widget AddIcon(Widget parent, std::string name, std::string_view path) {
  const Widget icon = AddPicture(parent, std::move(name), path);
  icon.Get<Image>().Shape.IsIcon = true;
  return icon;
}

Widget AddPicture(Widget parent, std::string name, std::string_view path) {
  // White leaves the sprite's own colours unchanged until Colored tints it.
  const Widget picture = AddBox(parent, std::move(name), Color(1));
  if (!path.empty()) {
    // "Check" becomes "Icons/Check", while a path that holds a slash is used as it stands.
    const std::string_view folder = path.find('/') == path.npos ? "Icons/" : "";
    picture.Get<Image>().SetSprite(Resources::Require<Texture>(fmt::format("{}{}", folder, path)));
  }
  return picture;
}

BarParts AddBar(Widget parent, std::string name, const Color& color) {
  const Widget track = AddBox(parent, std::move(name), theme::kWell).Rounded().Height(16);
  const Widget fill = AddBox(track, "Fill", color).Rounded().Margin(2);
  fill.Get<Image>().Shape.Shade = {0.92f, 0.8f, 0.75f, 1};
  return {track, fill};
}

}  // namespace ringfall::content
