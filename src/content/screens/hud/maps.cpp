/*
 * Builds the radar and the full-screen map from the same parts: a world picture, a zone that
 * shades what lies outside it, and an arrow for the player. The builders only set the starting
 * state, with zones inactive and the big map hidden; the returned views hold what has to move
 * later. Other markers come from the pool that AddMapMarkerPool sets up once for both maps.
 */
#include "content/screens/hud/maps.h"

#include "content/kit/buttons.h"
#include "content/kit/fields.h"
#include "content/kit/panels.h"
#include "core/pool/pools_manager.h"
#include "kestrel/scene/template.h"
#include "kestrel/ui/scroll_list.h"

namespace ringfall::content {
namespace {

using namespace game;

constexpr float kMapSize = 720;
// Enough to shade the whole map round the smallest zone.
constexpr float kOutsideWidth = 2000;

Widget AddWorldPicture(Widget parent, std::string name, std::string_view world, float brightness) {
  return AddPicture(parent, std::move(name), fmt::format("MapPictures/{}", world))
      .Colored({Vec3(brightness), 1});
}

// Puts the widget's middle on its parent's lower left corner, from which map points count.
Widget OnMap(Widget widget) {
  widget.At(kBottomLeft).Transform().SetPivot(kCenter);
  return widget;
}

// The dot's own image serves as the marker's picture, unlike in the pooled markers, where it is a
// child.
MapPointView& MakeMarker(Widget dot) {
  auto& marker = dot.Add<MapPointView>();
  marker.Picture = dot;
  return marker;
}

MapPointView& MakeOwnArrow(Widget arrow) {
  MapPointView& marker = MakeMarker(arrow);
  marker.Self = true;
  return marker;
}

// A line round the rectangle's circle, with all that lies outside it shaded.
void DrawZone(Widget circle) {
  // The negative margin pushes the rectangle out by 2000 on each side, and the line is 2000 thick,
  // so its inner edge falls back on the circle. Changing one without the other would shift the
  // shade off the zone's edge.
  AddRing(circle, "Outside", WithAlpha(theme::kBad, 0.38f), kOutsideWidth).Margin(-kOutsideWidth);
  AddRing(circle, "Edge", theme::kText, 2);
}

void AddField(FullScreenMapView& view, Widget window, std::string_view world) {
  constexpr float kBrightness = 0.8f;
  // The picture's corner, stretched, continues it to the edges of the screen.
  const Widget viewport = AddWorldPicture(window, "Viewport", world, kBrightness).Clipped();
  // Shows just a thousandth of the picture from its corner, so the viewport looks like one even
  // colour behind the map.
  viewport.Get<Image>().SetTextureWindow({Vec2(0), Vec2(0.001f)});
  const Widget picture = AddWorldPicture(viewport, "Picture", world, kBrightness).Size(kMapSize);
  auto& drag = viewport.Add<ScrollList>();
  drag.Content = picture;
  drag.Axes = {1, 1};
  drag.ReachesCenter = true;

  const Widget zone = OnMap(AddArea(picture, "Zone").Size(kMapSize)).Inactive();
  // Makes the circle smaller than the zone's rectangle by the controller's ratio. Were the ratio
  // 1.25, the circle would take 1 / 1.25 = 0.8 of the width, which leaves an inset of 0.1 at each
  // side.
  const float inset = (1 - 1 / FullScreenMapController::RatioDeathAreaRadius) / 2;
  DrawZone(AddArea(zone, "Circle").Span(Vec2(inset), Vec2(1 - inset)));
  view.ImageMap = picture;
  view.ImageDeathArea = zone;
  view.RectDirection =
      OnMap(AddBox(picture, "WayToZone", Rgb(0xFFFFFF, 0.8f)).Size(1, 2)).Inactive();
  // Added last, so that the player's arrow lies over the zone's shade and the line to it.
  view.PointSelf = MakeOwnArrow(OnMap(AddIcon(picture, "Self", "PlayerArrow").Size(34)));
}

FullScreenMapZoomView& AddZoom(Widget window) {
  const Widget bar =
      AddGlass(window, "Zoom").Size(80, 420).At(kMiddleRight, {-theme::kMargin + 8, 0});
  // Blocking, so that a drag on the bar does not move the map beneath. The column keeps the order
  // of adding: plus, slider, minus.
  bar.Rounded(theme::kPanelRadius).Blocking().Column(8, 8);
  auto& zoom = bar.Add<FullScreenMapZoomView>();
  zoom.ButtonZoomIn = AddIconButton(bar, "ZoomIn", "Plus");
  const Widget slider = AddVerticalSlider(bar, "ZoomSlider");
  zoom.SliderZoom = slider;
  zoom.PointerUp = slider.Add<FullScreenMapZoomSliderPointerUp>();
  zoom.ButtonZoomOut = AddIconButton(bar, "ZoomOut", "Minus");
  return zoom;
}

}  // namespace

void AddMapMarkerPool() {
  const auto build = [](Widget marker) {
    marker.Size(12).Add<MapPointView>().Picture = AddIcon(marker, "Dot", "MapDot");
  };
  core::PoolsManager::AddPool(std::make_shared<Template>(MapPointView::kTemplate, build), 32)
      .debugMessages = false;
}

RadarView& AddRadar(Widget place, std::string_view world) {
  // Covers the whole place, so a press anywhere on the radar counts as a press on the map button.
  const Widget button = MakeButton(AddArea(place, "OpenMap")).Key(EKey::M);
  const Widget window = AddArea(button, "Window").Clipped(theme::kPanelRadius);
  auto& view = place.Add<RadarView>();
  view.ButtonMap = button;
  view.ImageMap = AddWorldPicture(window, "Picture", world, 0.62f);
  const Widget zone = AddArea(window, "Zone").Size(1).Inactive();
  // Fills the zone's rectangle without the inset of the full-screen map, so here the rectangle's
  // size is the circle's diameter.
  DrawZone(zone);
  view.ImageDeathArea = zone;
  // After the zone and before the arrow, so markers lie over the shade and under the player.
  view.RectWindow = AddArea(window, "Markers");
  view.PointSelf = MakeOwnArrow(AddIcon(window, "Self", "PlayerArrow").Size(24));
  // On the button and not in the window, whose clipping would cut into the line.
  AddRing(button, "Frame", Rgb(0xFFFFFF, 0.55f), 2).Rounded(theme::kPanelRadius);
  AddKeyHint(button, "M");
  return view;
}

FullScreenMapView& AddFullScreenMap(std::string_view world) {
  using theme::kMargin;
  const Widget screen = AddScreen("MapScreen", ECanvasOrder::Windows);
  const Widget window = AddArea(screen, "FullScreenMap").Hidden();
  auto& view = screen.Add<FullScreenMapView>();
  view.Group = window;
  AddField(view, window, world);
  view.MapZoomView = AddZoom(window);

  const Widget title = AddGlass(window, "Title").Size(170, 64).At(kTopLeft, {kMargin, -kMargin});
  AddIcon(title.Row(10, {16, 0}), "Icon", "Map").Width(32).Colored(theme::kAccent);
  AddHeading(title, "Label", Tr("MAP_TITLE"));
  // M closes the map as well as Escape, since the same key opens it from the radar.
  view.ButtonClose = AddIconButton(window, "Close", "Close", EButtonStyle::Glass)
                         .At(kTopRight, {-kMargin, -kMargin})
                         .Key(EKey::Escape)
                         .Key(EKey::M);
  view.ButtonLocation = AddIconButton(window, "FindMe", "Marker", EButtonStyle::Primary)
                            .At(kBottomRight, {-kMargin, kMargin});
  return view;
}

}  // namespace ringfall::content
