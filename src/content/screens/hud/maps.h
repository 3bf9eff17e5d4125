#pragma once

#include "content/kit/widget.h"
#include "game/hud/map/full_screen_map_view.h"
#include "game/hud/radar/radar_view.h"

// The two maps of a match. `world` names their picture, and they share one pool of markers.
namespace ringfall::content {

void AddMapMarkerPool();
game::RadarView& AddRadar(Widget place, std::string_view world);
game::FullScreenMapView& AddFullScreenMap(std::string_view world);

}  // namespace ringfall::content
