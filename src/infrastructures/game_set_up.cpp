/*
 * Builds a match in stages, each relying on the ones before. SetUp binds the services, connects
 * them to the scene's views and loads the data, then builds the local player, whom most later
 * stages take as an argument. Rules and interface are built next, the services started, the
 * endings watched and the start reported; the mode's state and the registration for updates come
 * last. There is no handling of errors here: an exception leaves SetUp and is dealt with in
 * Initialization.
 */
#include "core/profile/shared_data.h"
#include "core/screen_fade/screen_fade.h"
#include "core/wallet/currency_storage.h"
#include "core/windows/window_builders.h"
#include "game/bots/panel/bot_manager_ui.h"
#include "game/bots/sync/bot_sync_receiver.h"
#include "game/bots/sync/bot_sync_sender.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/registry/character_event_binder.h"
#include "game/characters/registry/character_events.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/hud/damage_indicator/damage_indicator.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/hit_marker/crosshair_hit.h"
#include "game/hud/kill_camera/following_camera.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "game/hud/kill_feed/game_events_info.h"
#include "game/hud/layout/ui_layout.h"
#include "game/hud/map/full_screen_map.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "game/hud/player_info/player_info_view.h"
#include "game/hud/radar/radar.h"
#include "game/hud/switchboard/hud_builder.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/inventory/aid_kits/aid_kits_view.h"
#include "game/inventory/armor/armor_controller.h"
#include "game/inventory/selector/default_selector.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/loot/barrels/barrels_sync.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/builders/battle_results_builder.h"
#include "game/modes/builders/disconnect_event_builder.h"
#include "game/modes/builders/kills_and_deaths_saver.h"
#include "game/modes/builders/map_builder.h"
#include "game/modes/builders/network_rules_builder.h"
#include "game/modes/builders/tab_menu_builder.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "game/modes/death_area/death_area_view.h"
#include "game/modes/death_area/steps.h"
#include "game/modes/exit/game_scene_builder.h"
#include "game/modes/exit/game_scene_logic.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "game/modes/round/alive_counter.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/spawn_points/polygon_points_view.h"
#include "game/modes/spawn_points/spawn_point_providers_container.h"
#include "game/modes/states/game_mode_state_builder.h"
#include "infrastructures/game_bindings.h"
#include "infrastructures/game_infrastructure.h"
#include "infrastructures/game_storage.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "kestrel/scene/scenes.h"
#include "liveops/ab_tests/first_drop_item_good_weapon.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/match_start/map_info.h"
#include "services/network/rooms/room_data_provider.h"

// Events call their listeners in the order in which they came, and the rules rely on that: mind the
// order of everything here.
namespace ringfall::core {

using namespace game;
using namespace liveops;

// The sequence is the contract. Bindings must exist before views can be connected to them, data
// must be loaded before the builders read it, and the player must exist before the stages that
// receive it.
void GameInfrastructure::SetUp() {
  // Both match scenes have to carry this component. The reference points into the scene, so it is
  // passed down through the stages and not kept.
  const auto& storage = Scenes::Current().Require<Storage>();
  BindGameServices(_container);
  ConnectGameViews(_container, storage);
  LoadData();
  Get<IAudioControllerBuilder>()->Build();
  Get<ISpawnPointProvidersContainer>()->Initialize();

  const Player player = BuildLocalPlayer();
  BuildRules(player);
  BuildInterface(player, storage);
  StartServices(player);
  WatchEndings();
  ReportBattleStart(player);
  // Has to come before RegisterUpdates, which registers the state that this call creates.
  StartMode(player, storage);
  RegisterUpdates();
}

// Only loads; what uses the data comes later. The layouts, for example, are read here and built in
// BuildInterface, and the statistics must be loaded before ReportBattleStart increments the count
// of started games.
void GameInfrastructure::LoadData() {
  Get<IWallet>()->Load();
  Get<lobby::IMapInfoDataProvider>()->LoadData("Jsons/MapsInfo");
  Get<IDeathAreaDataProvider>()->LoadData("Jsons/DeathArea");
  Get<IUiLayoutDataProvider>()->LoadData(UiLayoutDataProvider::kLayoutsPath);
  Get<IGameEventsInfoController>()->LoadGameEventIcons();
  Get<IGameStatisticStorage>()->Load();
  StartMatchLiveOps(_container);
}

// The view comes first, made from the skin in the shared profile, and the builder then joins it
// with the nickname. The one player returned here is what all the later stages share.
GameInfrastructure::Player GameInfrastructure::BuildLocalPlayer() {
  const auto profile = Get<SharedData>();
  SceneObject& view = Get<IPlayerViewsFactory>()->CreateLocalViewNetwork(profile->SkinName);
  return Get<IPlayerBuilder>()->BuildLocalPlayer(profile->PlayerNickname, view);
}

void GameInfrastructure::BuildRules(const Player& player) {
  // The names are plain strings, so the compiler will not notice if one of them stops matching the
  // code that asks for its parent.
  for (const char* name : {"_BulletsParent", "_DropItemsParent", "_BarrelsParent"}) {
    Get<IVesselParentStorage>()->CreateVessel(name);
  }
  Get<ICharacterEventsBinder>()->Bind();
  // Needs the player, and must be built before WatchEndings hands its Disconnect to the network
  // observer.
  Get<IDisconnectEventBuilder>()->Build(player);
  Get<IGameSceneBuilder>()->Build();
  Get<INetworkDisconnectBuilder>()->Build();
  Get<IPlayerKillsAndDeathsSaver>()->Build(player);
}

// The layout builder depends on the layouts from LoadData. The weapon selector and the map also
// need objects placed in the scene, which is why the storage is passed in.
void GameInfrastructure::BuildInterface(const Player& player, const Storage& storage) {
  Get<IHudControllerBuilder>()->Build(player);
  Get<IWindowControllerBuilder>()->Build();
  Get<ITabMenuBuilder>()->Build();
  Get<IUiLayoutDataProviderBuilder>()->Build();
  Get<IWeaponSelectorBuilder>()->Build(player, storage.WeaponSelectorParent);
  // Both corners have the same type, so swapping them would still compile: north-east goes first,
  // south-west second.
  Get<IMapBuilder>()->Build(player, storage.MapPointNorthEast->Position(),
                            storage.MapPointSouthWest->Position());
  Get<IBattleResultsBuilder>()->Build();
  // The window controller is built further up, so the state machine for the windows finds it
  // ready.
  Get<IWindowFSMBuilder>()->Build();
}

// Second step for services that already exist: the earlier stages built or connected them, and
// here they get the player or attach themselves to events. A new line should go where its
// listeners are meant to be called, not simply at the end.
void GameInfrastructure::StartServices(const Player& player) {
  Get<IGameTimeProvider>()->Initialize();
  // The same builder already made the player in BuildLocalPlayer; this part waits until the HUD
  // and the windows are built.
  Get<IPlayerBuilder>()->Initialize();
  // The window receives the inventory alone, not the player.
  Get<IInventoryWindow>()->Initialize(player->Inventory());
  Get<IArmorController>()->Initialize(player);
  Get<IAliveCounterBehavior>()->Initialize();
  Get<IKillCameraController>()->Initialize(player);
  Get<ICameraSettings>()->Initialize();
  // Follows the camera settings and the kill camera, and starts the match in the first-person
  // view.
  Get<ICameraControllerSwitcherBuilder>()->Initialize(player, ECameraControllerType::FirstPerson);
  Get<IDamageIndicator>()->Initialize(player);
  Get<IWeaponDefaultSelector>()->Initialize(player);
  Get<ICrosshairHitController>()->Inititalize();
  Get<IBotManagerUi>()->Initialize();
  Get<IDropItemSyncManager>()->Initialize();
  Get<ICharacterEvents>()->Initialize();
  Get<IBotSyncSender>()->BindSendEvents();
  Get<IBotSyncReceiver>()->BindReceiveEvents();
  Get<IBarrelsSyncManager>()->Initialize();
  // Comes after BuildInterface, so the settings start with the HUD and the layout already built.
  StartMatchSettings(_container);
  Get<IABTestFirstDropItemGoodWeapon>()->Initialize();
}

// All four views are collected whatever the mode, though some belong to one mode or scene only. A
// state may therefore rely only on the views that its own mode has.
void GameInfrastructure::StartMode(const Player& player, const Storage& storage) {
  GameModeViews views;
  views.PlayerInfoView = storage.PlayerInfoView;
  views.PointProviderPolygonView = storage.SpawnPointProviderPolygonView;
  views.DeathAreaView = storage.DeathAreaView;
  views.AidKitsView = storage.AidKitsView;
  // The mode is read from the network room. The state is kept in a member because both
  // RegisterUpdates and Dispose need it later.
  _currentGameModeState = Get<IGameModeStateBuilder>()->BuildGameModeState(
      Get<services::INetworkRoomDataProvider<EGameMode>>()->GetGameMode(), player, views);
}

void GameInfrastructure::RegisterUpdates() {
  IKestrelEventMediator& mediator = *KestrelEventMediator;
  mediator.Register(Get<IWalkingCamera>());
  mediator.Register(Get<IFollowingCamera>());
  mediator.Register(Get<IDecalController>());
  mediator.Register(Get<IScreenFadeController>());
  mediator.Register(Get<IBotSyncSender>());
  mediator.Register(Get<ICrosshairHitController>());
  mediator.Register(Get<IAliveCounterBehavior>());
  mediator.Register(Get<IBattlePerfomanceController>());
  mediator.Register(Get<IRadar>());
  mediator.Register(Get<IFullScreenMap>());
  // Only valid after StartMode; before it the pointer is still null.
  mediator.Register(_currentGameModeState);

  const auto round = Get<IGameRoundController>();
  const auto waiting = Get<IGameRoundLandingAreaController>();
  // The explicit handle type registers the rounds as pause listeners only. Their updates are added
  // by hand below, which fixes the order between them.
  mediator.Register(Handle<IApplicationPauseListener>(round));
  mediator.Register(Handle<IApplicationPauseListener>(waiting));
  mediator.Register(Get<IGameSceneLogic>());
  // On each update the landing area's round runs first, then the main round, then analytics, which
  // thus sees both rounds already advanced. Dispose clears this event before anything else.
  mediator.OnUpdate.Add(waiting, &IUpdatable::CustomUpdate);
  mediator.OnUpdate.Add(round, &IUpdatable::CustomUpdate);
  mediator.OnUpdate.Add(Get<IAnalyticsEvents>(), &IUpdatable::CustomUpdate);
}

}  // namespace ringfall::core
