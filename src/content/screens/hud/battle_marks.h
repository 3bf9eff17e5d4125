#pragma once

#include "content/kit/widget.h"
#include "game/hud/damage_indicator/damage_indicator_view.h"
#include "game/hud/decals/decal_view.h"
#include "game/hud/kill_camera/kill_camera_view.h"
#include "game/hud/kill_feed/game_events_info_view.h"

// What tells the player of hits and kills. Each comes with the pool that it needs.
namespace ringfall::content {

// The place covers the screen.
game::DamageIndicatorView& AddDamageIndicator(Widget place);
game::GameEventsInfoView& AddKillFeed(Widget place);
// These two have screens of their own, which stay when the HUD is switched off.
game::KillCameraView& AddKillPanel();
game::DecalControllerView& AddNameLabels();

}  // namespace ringfall::content
