/*
 * Registers the classes that serve the hub's interfaces, grouped into general services, player,
 * windows and menus. BindBaseServices is the way in, and it hands the larger groups to binding
 * functions of their own. It has to run before ConnectBaseViews and the rest of
 * BaseInfrastructure's start-up, which resolve these interfaces from the same container.
 */
#include "infrastructures/base_bindings.h"

#include "core/wallet/currency_storage.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_spawner.h"
#include "game/hud/cameras/camera_settings.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/play_bindings.h"
#include "infrastructures/weapon_bindings.h"
#include "lobby/dialogue_camera/dialogues_camera.h"
#include "lobby/dialogues/dialogues.h"
#include "lobby/hub_builders/base_input_builder.h"
#include "lobby/hub_builders/hud_builder_base.h"
#include "lobby/hub_builders/network_ui_builder.h"
#include "lobby/hub_builders/walking_camera_builder_base.h"
#include "lobby/hub_windows/base_window_factory.h"
#include "lobby/hub_windows/base_windows.h"
#include "lobby/main_menu/main_menu.h"
#include "lobby/match_start/start_mode_game.h"
#include "lobby/place_triggers/place_trigger.h"
#include "lobby/place_triggers/place_trigger_builder.h"
#include "services/network/connection/auto_connector.h"
#include "shop/preview/base_avatar.h"
#include "shop/settings/server/settings_server.h"

namespace ringfall::core {
namespace {

using namespace game;
using namespace lobby;

void BindPlayer(Container& container) {
  container.Bind<ICameraSettings, BaseCameraSettings>();
  container.Bind<IPlayerBuilder, PlayerBuilderBase>();
  container.Bind<IPlayerSpawnerBehavior, PlayerSpawnerBehaviorBase>();
  // The hub has its own input builder; a Survival match rebinds the same interface to
  // GameInputBuilder.
  container.Bind<IInputBuilder, BaseInputBuilder>();
  container.Bind<IHudControllerBuilder, HudControllerBuilderBase>();
  container.Bind<IWalkingCameraBuilder, WalkingCameraBuilderBase>();
  BindHubWeapons(container);
}

void BindWindows(Container& container) {
  container.Bind<IBasePlaceTriggerController, BasePlaceTriggerController>();
  container.Bind<IBasePlaceTriggerBuilder, BasePlaceTriggerBuilder>();
  BindMatchStart(container);
  BindMenus(container);
  container.Bind<shop::IBaseAvatarController, shop::BaseAvatarController>();
  container.Bind<IDialoguesController, DialoguesController>();
  container.Bind<IDialoguesCamera, DialoguesCameraController>();
  // LoadData in BaseInfrastructure fills this provider from JSON before the player is built.
  container.Bind<IDialoguesDataProvider, DialoguesDataProvider>();
  // The next three work together at start-up: the controller is paired with its scene view, the
  // factory then receives the player, and the state machine is initialised after both.
  container.Bind<IBaseWindowsController, BaseWindowsController>();
  container.Bind<IBaseWindowFSMFactory, BaseWindowFSMFactory>();
  container.Bind<IBaseWindowFSM, BaseWindowControllerFSM>();
  container.Bind<INetworkUiBuilder, NetworkUiBaseBuilder>();
}

}  // namespace

void BindBaseServices(Container& container) {
  BindPlayServices(container);
  // The currency type is chosen here, so users of IWallet need not know the template. The balance
  // still has to be loaded, which BaseInfrastructure::LoadData does.
  container.Bind<IWallet, CurrencyStorage<ECurrencyType>>();
  container.Bind<services::IAutoConnector, services::AutoConnector>();
  BindPlayer(container);
  BindWindows(container);
  BindMenuLiveOps(container);
}

}  // namespace ringfall::core
