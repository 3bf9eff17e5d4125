#pragma once

#include "core/lbv/view.h"
#include "game/hud/map/map_point_view.h"
#include "game/hud/radar/radar.h"
#include "kestrel/ui/control.h"

namespace ringfall::game {

class RadarView final : public core::View<ERadarLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ERadarLogicUnit> binder) override;

  Handle<Button> ButtonMap;
  Handle<Image> ImageMap;
  // The parent of the markers.
  Handle<RectTransform> RectWindow;
  // These two are anchored at the radar's centre.
  Handle<RectTransform> ImageDeathArea;
  Handle<MapPointView> PointSelf;

 private:
  void Add(MapPointView* marker);
  void SetPointsData(const RadarPointsData* points);
  void SetDeathArea(const Vec3& offsetAndSize);
  void SetRadarPosition(const Vec3& pointAndHeading);

  // How much of the map picture is shown.
  Vec2 _mapSize{1};
};

}  // namespace ringfall::game
