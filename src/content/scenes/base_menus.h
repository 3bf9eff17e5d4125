#pragma once

#include "content/scenes/world.h"
#include "content/screens/hud/hud.h"
#include "infrastructures/base_storage.h"

namespace ringfall::content {

// The hub's top bar, settings, shop, dialogue and reward popup, and its rank character. Gives the
// main hub window: a screen-sized area for panels that make way for the shop and the dialogue.
Widget AddHubMenus(core::BaseSoloBehaviorStorage& storage, const World& world, const Hud& hud);

}  // namespace ringfall::content
