/*
 * Tells the container which class serves each interface of a match. BindGameServices is the one
 * entry point: it runs the helpers here and the binders of play, items, bots, HUD, loot and live
 * operations, which are declared in their own headers. GameInfrastructure::SetUp calls it before
 * ConnectGameViews and before its own first lookup, since both need the bindings in place. The
 * Bind calls in this file name types only and pass no instance, so the services get their views,
 * data and player in the later stages of the set-up.
 */
#include "infrastructures/game_bindings.h"

#include "core/wallet/currency_storage.h"
#include "core/windows/window_controller.h"
#include "game/characters/network/network_container_builder.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/registry/character_event_binder.h"
#include "game/characters/registry/character_events.h"
#include "game/hud/camera_shaker/camera_shaker.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/layout/ui_layout.h"
#include "game/hud/switchboard/hud_builder.h"
#include "game/modes/builders/battle_results_builder.h"
#include "game/modes/builders/disconnect_event_builder.h"
#include "game/modes/builders/kills_and_deaths_saver.h"
#include "game/modes/builders/network_rules_builder.h"
#include "game/modes/builders/walking_camera_builder_game.h"
#include "game/modes/builders/window_builders.h"
#include "game/modes/death_area/death_area_controller.h"
#include "game/modes/exit/game_scene_builder.h"
#include "game/modes/exit/game_scene_logic.h"
#include "game/modes/results/battle_results_controller.h"
#include "game/modes/results/results_person_controller.h"
#include "game/modes/round/alive_counter.h"
#include "game/modes/round/game_round_controller.h"
#include "game/modes/spawn_points/airplane_points.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/spawn_point_providers_container.h"
#include "game/modes/states/game_mode_state_builder.h"
#include "infrastructures/bot_bindings.h"
#include "infrastructures/hud_bindings.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/loot_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/play_bindings.h"
#include "infrastructures/weapon_bindings.h"
#include "lobby/match_start/map_info.h"
#include "lobby/match_windows/game_window_fsm.h"

namespace ringfall::core {
namespace {

using namespace game;

// The player builder is used twice in a set-up: BuildLocalPlayer creates the player with it, and
// StartServices initializes it once the interface is built. The events binder runs in BuildRules,
// before ICharacterEvents is initialized in StartServices.
void BindCharacters(Container& container) {
  container.Bind<IPlayerBuilder, PlayerBuilderGame>();
  container.Bind<IPlayerNetworkContainerBuilder, PlayerNetworkContainerBuilder>();
  container.Bind<IPlayerSpawnerBehavior, PlayerSpawnerBehaviorGame>();
  container.Bind<ICharacterEvents, CharacterEvents>();
  container.Bind<ICharacterEventsBinder, CharacterEventBinder>();
}

// The layout provider and its builder belong together: LoadData fills the provider first, and
// BuildInterface runs the builder afterwards. Only the builder of the walking camera is bound
// here, while IWalkingCamera itself gets its view in ConnectCameras.
void BindControls(Container& container) {
  container.Bind<ICameraSettings, GameCameraSettings>();
  container.Bind<ICameraShaker, CameraShaker>();
  container.Bind<IHudControllerBuilder, HudControllerBuilderGame>();
  container.Bind<IUiLayoutDataProvider, UiLayoutDataProvider>();
  container.Bind<IUiLayoutDataProviderBuilder, UiLayoutDataProviderBuilder>();
  container.Bind<IWalkingCameraBuilder, WalkingCameraBuilder>();
}

// ConnectPlaces pairs both spawn point providers with their views before SetUp initializes the
// providers container.
void BindPlaces(Container& container) {
  container.Bind<lobby::IMapInfoDataProvider, lobby::MapInfoDataProvider>();
  container.Bind<ISpawnPointProviderLandingArea, SpawnPointProviderLandingAreaController>();
  container.Bind<ISpawnPointProviderAirplane, SpawnPointProviderAirplaneController>();
  container.Bind<ISpawnPointProvidersContainer, SpawnPointProvidersContainer>();
}

// Both round controllers are bound whatever the mode, because WatchEndings, ReportBattleStart,
// Leave and RegisterUpdates ask for them without checking the mode.
void BindRules(Container& container) {
  container.Bind<IGameModeStateBuilder, GameModeStateBuilder>();
  container.Bind<IGameRoundController, GameRoundController>();
  container.Bind<IGameRoundLandingAreaController, GameRoundLandingAreaController>();
  container.Bind<IAliveCounterBehavior, AliveCounterBehavior>();
  container.Bind<IDeathAreaDataProvider, DeathAreaDataProvider>();
  container.Bind<IDeathAreaController, DeathAreaController>();
  // Not to be confused with IDisconnectEventBuilder in BindEndings: BuildRules builds both, but it
  // is the other one whose Disconnect becomes the observer's callback.
  container.Bind<INetworkDisconnectBuilder, GameNetworkRulesBuilder>();
}

// MayInterrupt asks the container whether IGameWindowFsm is bound, so until this has run the match
// refuses to be interrupted.
void BindWindows(Container& container) {
  container.Bind<IGameWindows, WindowControllerAdvanced<EGameWindowType>>();
  container.Bind<IGameWindowFsm, lobby::GameWindowFsm>();
  container.Bind<IWindowControllerBuilder, WindowControllerBuilderGame>();
  container.Bind<IWindowFSMBuilder, WindowFSMBuilderGame>();
  // The match settings have a function for each stage, and all four have to be kept in step: bind
  // here, then ConnectMatchSettings, StartMatchSettings and finally DisposeMatchSettings.
  BindMatchSettings(container);
}

// WatchEndings listens to two of these: the results controller's OnOpen stops the watch for a lost
// connection, and the scene logic's OnExit starts Leave.
void BindEndings(Container& container) {
  container.Bind<IBattleResultsController, BattleResultsController>();
  container.Bind<IBattleResultsPerson, BattleResultsPersonController>();
  container.Bind<IBattleResultsBuilder, BattleResultsBuilder>();
  container.Bind<IGameSceneLogic, GameSceneLogic>();
  container.Bind<IGameSceneBuilder, GameSceneBuilder>();
  container.Bind<IDisconnectEventBuilder, DisconnectEventBuilder>();
}

void BindProgress(Container& container) {
  container.Bind<IWallet, CurrencyStorage<ECurrencyType>>();
  container.Bind<IPlayerKillsAndDeathsSaver, PlayerKillsAndDeathsSaver>();
}

}  // namespace

void BindGameServices(Container& container) {
  BindPlayServices(container);
  BindMatchItems(container);
  // This call reads data at once, so its place in the list matters more than that of the plain
  // Bind helpers.
  BindBots(container);
  BindCharacters(container);
  BindControls(container);
  BindBattleHud(container);
  BindPlaces(container);
  BindLoot(container);
  BindRules(container);
  BindWindows(container);
  BindEndings(container);
  BindProgress(container);
  BindMatchLiveOps(container);
}

}  // namespace ringfall::core
