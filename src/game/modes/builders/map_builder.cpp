/*
 * Hands the player and the same two corners to the radar and the full screen map, so that both
 * work from the same bounds.
 */
#include "game/modes/builders/map_builder.h"

#include "game/hud/map/full_screen_map.h"
#include "game/hud/radar/radar.h"

namespace ringfall::game {

void MapBuilder::Build(const std::shared_ptr<IPlayer>& player, const Vec3& northEast,
                       const Vec3& southWest) {
  _radar->Initialize(player, northEast, southWest);
  _screenMap->Initialize(player, northEast, southWest);
}

}  // namespace ringfall::game
