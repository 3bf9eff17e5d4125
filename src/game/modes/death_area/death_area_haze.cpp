/*
 * Follows the main camera each frame; without a camera or a running trigger the haze is off.
 */
#include "game/modes/death_area/death_area_haze.h"

#include "kestrel/render/camera.h"

namespace ringfall::game {

void DeathAreaHaze::LateUpdate(float) {
  const Camera* camera = Camera::FindMain();
  _haze->SetActive(camera && _inside->IsRunning() &&
                   !_inside->Contains(camera->Object().Position()));
}

}  // namespace ringfall::game
