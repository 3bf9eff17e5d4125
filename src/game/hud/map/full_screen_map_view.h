/*
 * Declares the widgets of the full-screen map and the handlers that place them, with the picture
 * as the common frame for the points, the zone and the line.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/hud/map/full_screen_map.h"
#include "game/hud/map/map_point_view.h"
#include "game/hud/map/map_zoom_view.h"
#include "kestrel/ui/canvas.h"

namespace ringfall::game {

class FullScreenMapView final : public core::View<EFullScreenMapLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EFullScreenMapLogicUnit> binder) override;

  Handle<CanvasGroup> Group;
  Handle<Button> ButtonClose;
  Handle<Button> ButtonLocation;
  Handle<FullScreenMapZoomView> MapZoomView;
  // Anchored and pivoted at the window's centre.
  Handle<RectTransform> ImageMap;
  // These three are children of the picture, anchored at its lower left corner.
  Handle<RectTransform> ImageDeathArea;
  // Centred between the zone and the player, then stretched and turned to join them.
  Handle<RectTransform> RectDirection;
  // New markers are inserted at its sibling index, which keeps it drawn above them.
  Handle<MapPointView> PointSelf;

 private:
  // The size before scaling, so it stays the same at every zoom.
  Vec2 MapSize() const { return ImageMap->SizeDelta(); }
  float MapScale() const;
  void AddPoint(MapPointView* marker);
  void SetPointPosition(const MapPoint& point);
  void SetSelfPosition(const Vec3& pointAndHeading);
  void SetDeathArea(const DeathAreaInfo& zone);
  void SetDeathAreaEnable(bool isEnabled);
  void SetMapScale(float scale);
  void SetFocusOnPoint(const Vec3& point);
  void ZoomInitialize(const Vec3& minMaxValue);
};

}  // namespace ringfall::game
