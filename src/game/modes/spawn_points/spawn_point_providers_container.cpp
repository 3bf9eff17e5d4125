/*
 * Gathers six spawn point providers into one object and starts them together. The constructor only
 * stores the pointers; points are loaded when Initialize passes the call on to each provider.
 */
#include "game/modes/spawn_points/spawn_point_providers_container.h"

#include "game/modes/spawn_points/airplane_points.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/walking_camera_points.h"

namespace ringfall::game {

SpawnPointProvidersContainer::SpawnPointProvidersContainer(
    std::shared_ptr<ISpawnPointProviderPlayer> player,
    std::shared_ptr<ISpawnPointProviderDropItem> dropItem,
    std::shared_ptr<ISpawnPointProviderLandingArea> landingArea,
    std::shared_ptr<ISpawnPointProviderAirplane> airplane,
    std::shared_ptr<ISpawnPointProviderWalkingCamera> walkingCamera,
    std::shared_ptr<ISpawnPointProviderBarrels> barrels)
    : _player(std::move(player)),
      _dropItem(std::move(dropItem)),
      _landingArea(std::move(landingArea)),
      _airplane(std::move(airplane)),
      _walkingCamera(std::move(walkingCamera)),
      _barrels(std::move(barrels)) {}

// The walking camera's provider, for one, only raises a request here, which a view must already be
// bound to answer. Bind the views before this call.
void SpawnPointProvidersContainer::Initialize() {
  _player->Initialize();
  _dropItem->Initialize();
  _landingArea->Initialize();
  _airplane->Initialize();
  _walkingCamera->Initialize();
  _barrels->Initialize();
}

}  // namespace ringfall::game
