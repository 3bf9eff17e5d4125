/*
 * Registers the services that a playable scene needs, in four groups that all write to the one
 * container they are given. The first three groups are split by subject and make only
 * registrations in the code here. The weapons group goes last and does more, because it also
 * resolves its data providers and loads their tables on the spot.
 */
#include "infrastructures/play_bindings.h"

#include "core/audio/audio_controller.h"
#include "core/message_box/message_box.h"
#include "core/pool/pool_wrapper.h"
#include "core/screen_fade/screen_fade.h"
#include "core/ui/ui_utility.h"
#include "game/characters/avatar/avatars_container_builder.h"
#include "game/characters/player/player_factory.h"
#include "game/characters/player/player_views_factory.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/walking_camera_points.h"
#include "infrastructures/weapon_bindings.h"
#include "liveops/counters/game_statistic_storage.h"

namespace ringfall::core {
namespace {

using namespace game;

// Supplies the sounds, pools, statistics and message box that BindMenus relies on. The wallet,
// which the menus need too, is not among these bindings.
void BindScene(Container& container) {
  BindAudio(container);
  container.Bind<IAudioControllerBuilder, AudioControllerBuilder>();
  container.Bind<IPoolWrapper, PoolWrapper>();
  container.Bind<IUiUtility, UiUtility>();
  container.Bind<liveops::IGameStatisticStorage, liveops::GameStatisticStorage>();
  container.Bind<IMessageBox, MessageBoxController>();
  container.Bind<IScreenFadeController, ScreenFadeController>();
  container.Bind<ISpawnPointProviderPlayer, SpawnPointProviderPlayerController>();
  container.Bind<ISpawnPointProviderWalkingCamera, SpawnPointProviderWalkingCameraController>();
}

void BindControls(Container& container) {
  container.Bind<IInputController, InputController>();
  container.Bind<IHudController, HudController>();
  container.Bind<IInventoryWindow, InventoryWindowController>();
  container.Bind<ICameraControllerSwitcher, CameraControllerSwitcher>();
  container.Bind<ICameraControllerSwitcherBuilder, CameraControllerSwitcherBuilder>();
  container.Bind<IWalkingCamera, WalkingCameraController>();
}

void BindCharacters(Container& container) {
  container.Bind<ICharactersStorage, CharactersStorage>();
  container.Bind<IPlayerFactory, PlayerFactory>();
  container.Bind<IPlayerViewsFactory, PlayerViewsFactory>();
  container.Bind<IAvatarsContainerBuilder, AvatarsContainerBuilder>();
}

}  // namespace

// The container must already hold the resource provider, since BindWeapons reads tables before
// this returns. BindWeapons is included here, so a root that calls this adds only BindMatchItems
// or BindHubWeapons to it.
void BindPlayServices(Container& container) {
  BindScene(container);
  BindControls(container);
  BindCharacters(container);
  BindWeapons(container);
}

}  // namespace ringfall::core
