#pragma once

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
class DeathAreaView;
}

namespace ringfall::content {

void RegisterAirplane();

// The zone's wall and the trigger that fills it, hidden until its first shrink.
game::DeathAreaView& AddDeathArea(const kestrel::Vec3& centre);

}  // namespace ringfall::content
