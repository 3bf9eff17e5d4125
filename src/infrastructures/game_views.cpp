/*
 * Pairs the logic objects of a match with the views in its scene. ConnectGameViews walks through
 * the groups in a fixed order, and each Connect call names an interface and the view that belongs
 * to it. Most views come from the scene's storage; those of the camera are created on the spot.
 * SetUp calls this after BindGameServices, which supplies the classes behind the interfaces, and
 * before the data is loaded.
 */
#include "core/message_box/message_box_view.h"
#include "core/screen_fade/screen_fade_view.h"
#include "game/hud/camera_shaker/camera_shaker_view.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "game/hud/walking_camera/walking_camera_view.h"
#include "game/loot/inventory_window/inventory_window_view.h"
#include "game/loot/take_window/take_backpack_window_view.h"
#include "game/modes/exit/game_scene_logic_view.h"
#include "game/modes/results/battle_results_view.h"
#include "game/modes/results/results_person_view.h"
#include "game/modes/round/game_time_view.h"
#include "game/modes/spawn_points/spawn_point_views.h"
#include "infrastructures/game_bindings.h"
#include "infrastructures/game_storage.h"
#include "infrastructures/hud_bindings.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/play_bindings.h"

namespace ringfall::core {
namespace {

using namespace game;
using Storage = GameSoloBehaviorStorage;

void ConnectControls(Container& container, const Storage& storage) {
  Connect<IInputController>(container, storage.InputControllerView);
  Connect<IHudController>(container, storage.HudControllerView);
}

// Needs no storage, because both views are added to the main camera while the match is set up. The
// scene must have a main camera by then. Each call adds new components, so this may run only once
// per scene.
void ConnectCameras(Container& container) {
  SceneObject& camera = Camera::Main().Object();
  Connect<ICameraShaker>(container, camera.Add<CameraShakerView>());
  Connect<IWalkingCamera>(container, camera.Add<WalkingCameraView>());
}

// Both clocks are connected in each match, as the rounds behind them are updated side by side and
// Leave ends both.
void ConnectClocks(Container& container, const Storage& storage) {
  Connect<IGameRoundController>(container, storage.GameRoundTimerView);
  Connect<IGameRoundLandingAreaController>(container, storage.GameRoundLandingAreaTimerView);
}

// Covers the places for characters and cameras. The providers for dropped items and barrels are in
// ConnectLoot, and the one for the training ground goes to the mode's state in StartMode.
void ConnectPlaces(Container& container, const Storage& storage) {
  Connect<ISpawnPointProviderPlayer>(container, storage.SpawnPointProviderPlayerView);
  Connect<ISpawnPointProviderLandingArea>(container, storage.SpawnPointProviderLandingAreaView);
  Connect<ISpawnPointProviderAirplane>(container, storage.SpawnPointProviderAirplaneView);
  Connect<ISpawnPointProviderWalkingCamera>(container, storage.SpawnPointProviderWalkingCameraView);
}

void ConnectLoot(Container& container, const Storage& storage) {
  Connect<IInventoryWindow>(container, storage.InventoryWindowView);
  Connect<ITakeBackpackWindowController>(container, storage.TakeBackpackWindowView);
  Connect<ISpawnPointProviderDropItem>(container, storage.SpawnPointProviderDropItemView);
  Connect<ISpawnPointProviderBarrels>(container, storage.SpawnPointProviderBarrelsView);
}

// These pairs must exist before WatchEndings adds its listeners to the scene logic and the results
// controller.
void ConnectEndings(Container& container, const Storage& storage) {
  Connect<IGameSceneLogic>(container, storage.GameSceneLogicView);
  Connect<IBattleResultsController>(container, storage.BattleResultsView);
  Connect<IBattleResultsPerson>(container, storage.BattleResultsPersonView);
}

// The fade is also registered for updates in RegisterUpdates, and Leave relies on its callback to
// change the scene.
void ConnectOverlays(Container& container, const Storage& storage) {
  Connect<IScreenFadeController>(container, storage.ScreenFadeView);
  Connect<IMessageBox>(container, storage.MessageBoxControllerView);
}

}  // namespace

// The controls come first, since other logic objects lock them as they are created.
void ConnectGameViews(Container& container, const Storage& storage) {
  // A new group belongs after this call if its logic objects touch the controls when they are
  // created.
  ConnectControls(container, storage);
  ConnectCameras(container);
  ConnectClocks(container, storage);
  ConnectBattleHud(container, storage);
  ConnectPlaces(container, storage);
  ConnectLoot(container, storage);
  ConnectEndings(container, storage);
  // The same storage fits here and in the settings below because it derives from the view structs
  // of both.
  ConnectMatchLiveOps(container, storage);
  ConnectMatchSettings(container, storage);
  ConnectOverlays(container, storage);
}

}  // namespace ringfall::core
