/*
 * Builds the movement stick: an area to grab, a ring with four arrows in it, and a knob over the
 * ring. Ring and knob are both children of the area and rest around the same point, so the knob
 * can move without taking the ring along. The StickController on the area is connected last, when
 * the parts it refers to exist.
 */
#include "content/screens/stick.h"

#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

constexpr float kRingSize = 200;
constexpr float kKnobSize = 88;
// From the area's corner to the middle of the resting stick.
constexpr Vec2 kRest{170, 160};

// Makes the ring or the knob. Both rest at kRest, which keeps them concentric whatever their
// sizes.
Widget AddDisc(Widget area, std::string name, const Color& color, float size) {
  const Widget disc = AddBox(area, std::move(name), color).Rounded().Size(size);
  // The pivot moves to the middle so that kRest measures to the centre and not to a corner. The
  // ring then spans 170 - 100 = 70 to 270 across and 60 to 260 up.
  disc.At(kBottomLeft, kRest).Transform().SetPivot(kCenter);
  return disc;
}

}  // namespace

Widget AddStick(Widget parent, std::string name) {
  // Fractions of the parent: 36% of its width and 60% of its height, from the lower left corner.
  const Widget area = AddArea(parent, std::move(name)).Span({0, 0}, {0.36f, 0.6f});
  const Widget ring =
      AddDisc(area, "Ring", WithAlpha(theme::kGlass, 0.8f), kRingSize).Bordered(theme::kText, 3);
  const std::pair<const char*, Vec2> arrows[] = {{"ArrowUp", kTop},
                                                 {"ArrowDown", kBottom},
                                                 {"ArrowLeft", kMiddleLeft},
                                                 {"ArrowRight", kMiddleRight}};
  for (const auto& [icon, place] : arrows) {
    AddIcon(ring, icon, icon).Size(26).At(place).Margin(12);
  }
  const Widget knob = AddDisc(area, "Knob", theme::kText, kKnobSize);
  knob.Get<Image>().Shape.Shade = {0.78f, 0.82f, 0.92f, 1};
  knob.Get<Image>().Shape.ShadowSize = 12;

  auto& stick = area.Add<core::StickController>();
  stick.StickArea = ring;
  stick.StickCenter = knob;
  // Collects the images that exist at this moment, so a part added after this loop would be
  // missing from SkickGraphics.
  for (Image* image : area.Object().GetAllInChildren<Image>(true)) {
    stick.SkickGraphics.push_back(image);
  }
  return area;
}

}  // namespace ringfall::content
