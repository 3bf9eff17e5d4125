/*
 * Sets up the battle's on-screen layer in a scene container, in two steps. BindBattleHud names the
 * classes behind the HUD interfaces, and ConnectBattleHud then pairs those logic objects with
 * views, mostly taken from the scene's storage. Binding has to come first, since connecting looks
 * its interfaces up in the same container, which carries all the state between the two.
 */
#include "infrastructures/hud_bindings.h"

#include "game/bots/panel/bot_manager_ui_view.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/hud/damage_indicator/damage_indicator_view.h"
#include "game/hud/decals/decal_view.h"
#include "game/hud/hit_marker/crosshair_hit.h"
#include "game/hud/kill_camera/following_camera_view.h"
#include "game/hud/kill_camera/kill_camera_view.h"
#include "game/hud/kill_feed/game_events_info_view.h"
#include "game/hud/map/full_screen_map_view.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "game/hud/players_table/players_table_view.h"
#include "game/hud/players_table/tab_menu_view.h"
#include "game/hud/radar/radar_view.h"
#include "game/modes/builders/map_builder.h"
#include "game/modes/builders/tab_menu_builder.h"
#include "infrastructures/game_storage.h"
#include "infrastructures/play_bindings.h"
#include "kestrel/render/camera.h"

namespace ringfall::core {

using namespace game;

// Five of these, the clock, the performance controller, the crosshair hit controller and the two
// builders, get no view in ConnectBattleHud; the other nine do. A new HUD part with a view needs a
// line in both functions.
void BindBattleHud(Container& container) {
  container.Bind<IGameTimeProvider, GameTimeProvider>();
  container.Bind<IBattlePerfomanceController, BattlePerfomanceController>();
  container.Bind<ICrosshairHitController, CrosshairHitController>();
  container.Bind<IDamageIndicator, DamageIndicatorController>();
  container.Bind<IFollowingCamera, FollowingCameraController>();
  container.Bind<IKillCameraController, KillCameraController>();
  container.Bind<IGameEventsInfoController, GameEventsInfoController>();
  container.Bind<IDecalController, DecalController>();
  container.Bind<IRadar, RadarController>();
  container.Bind<IFullScreenMap, FullScreenMapController>();
  container.Bind<IMapBuilder, MapBuilder>();
  container.Bind<IPlayersTableController, PlayersTableController>();
  container.Bind<ITabMenuController, TabMenuController>();
  container.Bind<ITabMenuBuilder, TabMenuBuilder>();
}

void ConnectBattleHud(Container& container, const GameSoloBehaviorStorage& storage) {
  Connect<IPlayersTableController>(container, storage.PlayersTableControllerView);
  Connect<IGameEventsInfoController>(container, storage.GameEventsInfoView);
  Connect<IDecalController>(container, storage.DecalControllerView);
  Connect<ITabMenuController>(container, storage.TabMenuControllerView);
  // The bot panel's interface is not among those bound in BindBattleHud, so the caller must have
  // it bound as well.
  Connect<IBotManagerUi>(container, storage.BotManagerUiView);
  Connect<IRadar>(container, storage.RadarView);
  Connect<IFullScreenMap>(container, storage.FullScreenMapView);
  Connect<IKillCameraController>(container, storage.KillCameraView);
  Connect<IDamageIndicator>(container, storage.DamageIndicatorView);
  // This view does not come from the storage but is added to the main camera's object at this
  // moment, so a main camera has to exist before the call.
  Connect<IFollowingCamera>(container, Camera::Main().Object().Add<FollowingCameraView>());
}

}  // namespace ringfall::core
