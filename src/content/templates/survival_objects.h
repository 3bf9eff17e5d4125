#pragma once

#include "content/kit/widget.h"

namespace ringfall::game {
class DeathAreaView;
}

namespace ringfall::content {

void RegisterAirplane();

// The zone's wall and the trigger that fills it, hidden until its first shrink. The haze beyond
// the wall covers `hazePlace`.
game::DeathAreaView& AddDeathArea(const Vec3& centre, Widget hazePlace);

}  // namespace ringfall::content
