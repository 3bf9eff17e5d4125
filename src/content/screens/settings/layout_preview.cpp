/*
 * Draws a scaled-down HUD for one layout mode. AddLayoutPreview loads the mode's table, and
 * AddMiniature turns one named entry of it into a box on the preview's screen, on which AddSymbol
 * then puts an icon. One scale, the preview's width over the canvas's reference width, serves for
 * sizes and offsets alike, so the proportions hold.
 */
#include "content/screens/settings/layout_preview.h"

#include "content/kit/panels.h"
#include "core/providers/json_table.h"
#include "game/hud/layout/ui_layout.h"

namespace ringfall::content {
namespace {

using Layouts = game::UiLayoutDataProvider;
using Layout = OrderedMap<std::string, game::RectTransformInfoData>;

// Pairs of a key in the layout table and the icon drawn on that control. The key also names the
// preview's box, as in "PreviewAimButton".
constexpr std::pair<const char*, const char*> kButtons[] = {
    {"ShotButtonForSniper", "Fire"},  {"AimButton", "Aim"},
    {"JumpButton", "Jump"},           {"ReloadButton", "Reload"},
    {"SwitchCameraButton", "Camera"}, {"InventoryButton", "Inventory"},
    {"AidKitButton", "AidKit"},       {"Radar", "Map"}};

Widget AddMiniature(Widget screen, const Layout& layout, const char* name, const Color& color,
                    float scale) {
  const game::RectTransformInfoData& place = layout.At(name);
  const Widget shape = AddBox(screen, std::string("Preview") + name, color).Rounded();
  // AnchorMin serves for both anchors, which pins the box to a point, so SizeDelta is its whole
  // size. Anchors are fractions of the parent and stay unscaled, while size and position are in
  // canvas units and need the scale.
  const Vec2 anchor = Layouts::Vector2Parse(place.AnchorMin);
  shape.Transform().SetAnchors(anchor, anchor);
  shape.Transform().SetSizeDelta(Layouts::Vector2Parse(place.SizeDelta) * scale);
  shape.Transform().SetAnchoredPosition(Layouts::Vector2Parse(place.AnchoredPosition) * scale);
  return shape;
}

Widget AddSymbol(Widget disc, const char* icon) {
  return AddIcon(disc, "Icon", icon).Span(Vec2(0.18f), Vec2(0.82f));
}

}  // namespace

Widget AddLayoutPreview(Widget parent, game::EGameUiLayoutMode mode, float width) {
  const auto layout = core::LoadTable<Layout>(core::KestrelResourceProvider(),
                                              Layouts::kLayoutsPath + EnumName(mode));
  const float scale = width / Canvas::kReferenceSize.x;
  const Color glass = WithAlpha(theme::kNight, 0.7f);
  const Widget screen =
      AddPicture(parent, "Preview", "ViewFilterIcons/Clear").Rounded(8).Colored(Rgb(0xA9B3C8));
  for (const auto& [name, icon] : kButtons) {
    AddSymbol(AddMiniature(screen, layout, name, glass, scale), icon);
  }
  // The fire button stays out of kButtons because its colours differ. AddSymbol gives back the
  // icon, so the last call colours the icon and not the disc.
  AddSymbol(AddMiniature(screen, layout, "ShotButton", theme::kAccent, scale), "Fire")
      .Colored(theme::kOnAccent);
  AddMiniature(screen, layout, "WeaponSelector", glass, scale).Rounded(5);
  AddMiniature(screen, layout, "PlayerHp", theme::kGood, scale);
  // The stick has no entry in the table, so its place is written here in canvas units. Its middle
  // comes to 76 + 95 = 171 across and 64 + 95 = 159 up, close to where stick.cpp rests the real
  // one.
  AddSymbol(AddBox(screen, "Stick", glass)
                .Rounded()
                .Size(190 * scale)
                .At(kBottomLeft, Vec2(76, 64) * scale),
            "Move");
  return screen.Size(width, Canvas::kReferenceSize.y * scale);
}

}  // namespace ringfall::content
