/*
 * Builds both match scenes with one function, which the scene's name steers: it picks the world
 * and the maps, and adds the training places for Polygon. The storage object is made first,
 * because the steps that make views put them into its fields and hang several of them on the
 * object itself. The world comes next, then the HUD, whose named places the later steps fill with
 * panels and buttons. The overlays come last, and the results among them are built from the world
 * and the screen fade.
 */
#include "content/scenes/game_scene.h"

#include "content/kit/buttons.h"
#include "content/scenes/world.h"
#include "content/screens/hud/battle_marks.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/maps.h"
#include "content/screens/hud/player_panel.h"
#include "content/screens/hud/scoreboard.h"
#include "content/screens/inventory_screen.h"
#include "content/screens/liveops/liveops_screens.h"
#include "content/screens/overlays.h"
#include "content/screens/results_screen.h"
#include "content/screens/room_time.h"
#include "content/screens/settings/settings_screens.h"
#include "content/screens/take_backpack_screen.h"
#include "content/screens/weapon_widgets.h"
#include "content/templates/loot_templates.h"
#include "content/templates/parachute_template.h"
#include "content/templates/survival_objects.h"
#include "content/templates/weapon_templates.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/input/touch_controll.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "game/inventory/aid_kits/aid_kits_view.h"
#include "game/loot/inventory_window/inventory_window_view.h"
#include "game/loot/take_window/take_backpack_window_view.h"
#include "game/modes/death_area/death_area_view.h"
#include "game/modes/exit/game_scene_logic_view.h"
#include "game/modes/spawn_points/polygon_points_view.h"
#include "game/modes/spawn_points/spawn_point_views.h"
#include "infrastructures/game_storage.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

using namespace game;
using Storage = core::GameSoloBehaviorStorage;

// The training ground has no intro flight: this is its view until the player has spawned.
void AddCamera(const World& world) {
  // The world must have at least one walking camera point, or there is no first child to take the
  // pose from.
  const SceneObject& viewpoint = *world.Point("WalkingCameraPoints").Children().at(0);
  SceneObject& camera = SceneObject::Create("MainCamera");
  camera.SetPose(viewpoint.Position(), viewpoint.Rotation());
  camera.Add<Camera>();
}

// Runs for both worlds, so Game and Polygon alike are asked for all of these points.
void AddPlaces(Storage& storage, const World& world) {
  SceneObject& views = storage.Object();
  storage.SpawnPointProviderPlayerView =
      views.Add<SpawnPointProviderPlayerView>(world.Point("PlayerPoints"));
  storage.SpawnPointProviderLandingAreaView =
      views.Add<SpawnPointProviderLandingAreaView>(world.Point("LandingAreaPoints"));
  storage.SpawnPointProviderDropItemView =
      views.Add<SpawnPointProviderDropItemView>(world.Point("DropItemPoints"));
  storage.SpawnPointProviderAirplaneView =
      views.Add<SpawnPointProviderAirplaneView>(world.Point("AirplanePoints"));
  storage.SpawnPointProviderWalkingCameraView =
      views.Add<SpawnPointProviderWalkingCameraView>(world.Point("WalkingCameraPoints"));
  storage.SpawnPointProviderBarrelsView =
      views.Add<SpawnPointProviderBarrelsView>(world.Point("BarrelPoints"));
  storage.MapPointNorthEast = world.Point("MapPointNorthEast");
  storage.MapPointSouthWest = world.Point("MapPointSouthWest");
}

// Adds to what AddPlaces has set and replaces none of it; DropItemPoints is read by both.
void AddTrainingPlaces(Storage& storage, const World& world) {
  auto& view = storage.Object().Add<SpawnPointProviderPolygonView>();
  view.SpawnPointForPlayer = world.Point("PlayerPoint");
  view.SpawnPointsDropItemsParent = world.Point("DropItemPoints");
  view.SpawnPointsAreaParent = world.Point("AreaPoints");
  view.SpawnPointsStandParent = world.Point("StandPoints");
  // Each child of Ways becomes a group, and each child of a group becomes a pair. Two groups of
  // three ways give two entries with three pairs each. A way needs descendants named Start and
  // Finish, since Child throws when one is absent.
  for (const SceneObject* group : world.Point("Ways").Children()) {
    auto& pairs = view.SpawnPointsGroupsForWay.emplace_back().SpawnPointsPairs;
    for (const SceneObject* way : group->Children()) {
      pairs.push_back({way->Child("Start"), way->Child("Finish")});
    }
  }
  // Stored after the loops, though the handle refers to the component and not to a copy of it.
  storage.SpawnPointProviderPolygonView = view;
}

void AddControls(Storage& storage, const Hud& hud) {
  storage.HudControllerView = hud.Switchboard;
  storage.InputControllerView = hud.Input;
  storage.WeaponSelectorParent = hud.Place("WeaponSelector");
}

void AddClock(Storage& storage, const Hud& hud) {
  // One clock serves both timers, so the round and the landing area show their time in the same
  // place.
  GameTimeView& clock = AddRoomTime(hud.Place("RoomTime"));
  storage.GameRoundTimerView = storage.Object().Add<GameRoundView>(clock);
  storage.GameRoundLandingAreaTimerView = storage.Object().Add<GameRoundLandingAreaView>(clock);
}

void AddLoot(Storage& storage, const Hud& hud) {
  AddLootPools();
  // The backpack window comes before the inventory because its parts are needed on both sides: the
  // aim zone takes its frame, and the inventory view takes its button.
  const TakeBackpackParts take = AddTakeBackpackWindow();
  hud.AimZone.TakeBackpackRectTransform = take.Frame;
  storage.TakeBackpackWindowView = take.View;
  storage.InventoryWindowView = AddInventoryWindow();
  // Goes through the handle set just above, so these two lines cannot change places.
  storage.InventoryWindowView->InventoryButton = take.InventoryButton;
}

void AddSurvival(Storage& storage, const World& world, const Hud& hud) {
  // The death area takes its position from the world but shows itself in the HUD, in the same
  // place that AddDamageIndicator uses.
  storage.DeathAreaView =
      AddDeathArea(world.Point("DeathArea").Position(), hud.Place("DamageIndicator"));
  storage.AidKitsView = AddAidKitFill(hud.Place("AidKitButton"));
}

void AddBattleReports(Storage& storage, const Hud& hud) {
  storage.PlayerInfoView = AddPlayerPanel(hud);
  storage.DamageIndicatorView = AddDamageIndicator(hud.Place("DamageIndicator"));
  storage.GameEventsInfoView = AddKillFeed(hud.Place("KillFeed"));
  storage.KillCameraView = AddKillPanel();
  storage.DecalControllerView = AddNameLabels();
  // One scoreboard yields three views, for the table, the tabs and the bots, so it is built once
  // and its parts are shared out.
  const Scoreboard scoreboard = AddScoreboard(hud);
  storage.PlayersTableControllerView = scoreboard.Table;
  storage.TabMenuControllerView = scoreboard.Tabs;
  storage.BotManagerUiView = scoreboard.Bots;
}

// The radar and the full screen map get the same world name, so they show the same ground. The
// marker pool is made before either of them.
void AddMaps(Storage& storage, const Hud& hud, std::string_view world) {
  AddMapMarkerPool();
  storage.RadarView = AddRadar(hud.Place("Radar"), world);
  storage.FullScreenMapView = AddFullScreenMap(world);
}

void AddMenu(Storage& storage, const Hud& hud) {
  storage.GameSceneLogicView = storage.Object().Add<GameSceneLogicView>();
  // Two buttons leave the match: the one on the HUD and the one that AddMatchSettings returns.
  // Size(0) takes away the icon button's own size, so that it stretches over its place in the HUD.
  storage.GameSceneLogicView->ExitButtons = {
      AddIconButton(hud.Place("ExitButton"), "Leave", "Exit", EButtonStyle::Glass).Size(0),
      AddMatchSettings(storage, AddSettingsButton(hud.Place("SettingsButton")))};
}

void AddOverlays(Storage& storage, const World& world) {
  storage.ScreenFadeView = AddScreenFade();
  storage.MessageBoxControllerView = AddMessageBox();
  // Reads the fade through the storage, so AddScreenFade must have run before.
  const ResultsParts results = AddResults(world, storage.ScreenFadeView->Object().Root());
  storage.BattleResultsView = results.Window;
  storage.BattleResultsPersonView = results.Backdrop;
  // The match's live offers are attached to the table in the results window, which therefore has
  // to be there first.
  AddMatchLiveOps(storage, *results.Window.BattleResultsTable);
}

void Build(const std::string& name) {
  auto& storage = SceneObject::Create("Storage").Add<Storage>();
  const World world = AddWorld(name);
  AddCamera(world);
  AddPlaces(storage, world);
  // The name must match the one in RegisterMatchScenes exactly; otherwise the training ground
  // comes up without its own spawn points.
  if (name == "Polygon") {
    AddTrainingPlaces(storage, world);
  }
  // The pools are made before the HUD and need neither the world nor the storage.
  AddWeaponPools();
  AddParachutePool();

  const Hud hud = AddHud();
  AddControls(storage, hud);
  AddClock(storage, hud);
  AddBattleReports(storage, hud);
  AddMaps(storage, hud, name);
  AddSurvival(storage, world, hud);
  AddMenu(storage, hud);
  // Needs the HUD for its aim zone, and so cannot move up to the other pools.
  AddLoot(storage, hud);

  AddOverlays(storage, world);
}

}  // namespace

void RegisterMatchScenes() {
  // The function captures the name by copy, because it is called after the loop variable is gone.
  // The same name serves as the scene's key, the world to preload and the argument of Build.
  for (const std::string name : {"Game", "Polygon"}) {
    Scenes::Current().Register(
        name, [name] { Build(name); }, PreloadWorld(name));
  }
}

}  // namespace ringfall::content
