/*
 * Builds the hub when its scene opens and takes it down again. Initialization binds the services,
 * connects the scene's views and loads saved data, and then passes one local player through
 * weapons, windows, interface builders and the opening camera. The order carries the dependencies:
 * later steps use objects that earlier ones have bound, filled or initialised. Updates are
 * registered at the very end, and Dispose releases the services in groups.
 */
#include "infrastructures/base_infrastructure.h"

#include "core/audio/audio_controller.h"
#include "core/profile/shared_data.h"
#include "core/screen_fade/screen_fade.h"
#include "core/wallet/currency_storage.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_views_factory.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/input/input_builder.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_builder.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/inventory/selector/default_selector.h"
#include "game/loot/hub_weapons/weapon_collector.h"
#include "game/loot/hub_weapons/weapon_objects_manager.h"
#include "game/loot/hub_weapons/weapon_seeker.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/builders/walking_camera_builder.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/walking_camera_points.h"
#include "infrastructures/base_bindings.h"
#include "infrastructures/base_storage.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "kestrel/scene/scenes.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/dialogue_camera/dialogues_camera.h"
#include "lobby/dialogues/dialogues.h"
#include "lobby/hub_builders/network_ui_builder.h"
#include "lobby/hub_windows/base_window_fsm.h"
#include "lobby/place_triggers/place_trigger.h"
#include "lobby/place_triggers/place_trigger_builder.h"
#include "lobby/weapon_points/weapon_spawn_points.h"
#include "services/network/connection/auto_connector.h"
#include "services/plugins/localization/translator.h"
#include "shop/preview/base_avatar.h"
#include "shop/settings/server/settings_server.h"
#include "shop/skins/worn_skin.h"

namespace ringfall::core {

using namespace game;
using namespace liveops;
using namespace lobby;

void BaseInfrastructure::Initialization() {
  // The storage is looked up in the current scene, so the hub scene must be loaded by now. It
  // supplies both the views to connect and the parent objects used further down.
  const auto& storage = Scenes::Current().Require<Storage>();
  // Binding comes before connecting, since a view is paired with the object that serves its
  // interface. Both precede the Initialize calls below, so those run on services that already have
  // their views.
  BindBaseServices(_container);
  ConnectBaseViews(_container, storage);
  LoadData();
  Get<IAudioControllerBuilder>()->Build();
  const Player player = BuildPlayer();
  // Set before the MainMenu screen event further down, so the scene is known by the time that
  // event is sent.
  Get<IAnalyticsEvents>()->SetCurrentScene(ESceneType::Base);
  InitializeWeapons(player, storage);
  InitializeWindows(player, storage);
  StartWindows(player);
  RunBuilders(player, storage);
  Get<IAnalyticsEvents>()->SendEventUiScreen(EUiScreen::MainMenu);
  StartIntro(player);
  RegisterUpdates();
}

void BaseInfrastructure::LoadData() {
  // The Rank key returns in InitializeWindows, where it selects the camera parent for the same
  // kind of dialogue.
  Get<IDialoguesDataProvider>()->LoadData(EDialogType::Rank, "Jsons/Dialogues/RankDialogue");
  Get<IWallet>()->Load();
  Get<IGameStatisticStorage>()->Load();
}

BaseInfrastructure::Player BaseInfrastructure::BuildPlayer() {
  const auto profile = Get<SharedData>();
  // Has to precede the view: the skin name is read from the same profile on the next line, so a
  // name replaced here is the one the character is built with.
  shop::MendWornSkin(*profile, *Get<shop::IShopSkinsDataProvider>());
  SceneObject& view = Get<IPlayerViewsFactory>()->CreateLocalViewVessel(profile->SkinName);
  Player player = Get<IPlayerBuilder>()->BuildLocalPlayer(profile->PlayerNickname, view);
  // This prepares the selector without choosing a weapon yet; Select waits until the end of
  // RunBuilders.
  Get<IWeaponDefaultSelector>()->Initialize(player);
  Get<ICameraSettings>()->Initialize();
  Get<ICameraControllerSwitcherBuilder>()->Initialize(player, ECameraControllerType::ThirdPerson);
  return player;
}

void BaseInfrastructure::InitializeWeapons(const Player& player, const Storage& storage) {
  Get<IVesselParentStorage>()->CreateVessel("_BulletsParent");
  // The spawn points come first and the objects manager last, so the points, the seeker and the
  // collector are initialised before the manager receives its parent object.
  Get<ISpawnPointProviderWeaponObjects>()->Initialize();
  // Takes the inventory from the player, so BuildPlayer must have finished.
  Get<IInventoryWindow>()->Initialize(player->Inventory());
  Get<IWeaponSeeker>()->Initialize();
  Get<IWeaponCollectorBase>()->Initialize(player);
  Get<IWeaponObjectsManager>()->Initialize(storage.WeaponObjectParent);
}

void BaseInfrastructure::InitializeWindows(const Player& player, const Storage& storage) {
  const auto skinPreview = Get<shop::IBaseAvatarController>();
  // The preview is initialised before StartMenus receives it, so the menus start with one that
  // already has its player.
  skinPreview->Initialize(player);
  StartMenus(_container, storage, skinPreview);
  StartMenuLiveOps(_container);
  Get<IDialoguesCamera>()->Initialize({{EDialogType::Rank, storage.RankCameraParent},
                                       {EDialogType::ShopSkins, storage.ShopSkinsCameraParent}});
}

// Every window has to be initialised by now.
void BaseInfrastructure::StartWindows(const Player& player) {
  // The factory gets the player before the state machine starts, so it is ready should the machine
  // ask it for a window while initialising.
  Get<IBaseWindowFSMFactory>()->Initialize(player);
  Get<IBaseWindowFSM>()->Initialize();
}

void BaseInfrastructure::RunBuilders(const Player& player, const Storage& storage) {
  Get<IHudControllerBuilder>()->Build(player);
  Get<INetworkUiBuilder>()->Build();
  Get<IWeaponSelectorBuilder>()->Build(player, storage.WeaponSelectorParent);
  Get<IBasePlaceTriggerBuilder>()->Build();
  // Left until the weapon selector has been built above, so the default choice is made with that
  // selector in place.
  Get<IWeaponDefaultSelector>()->Select();
}

void BaseInfrastructure::StartIntro(const Player& player) {
  const auto spawnPoints = Get<ISpawnPointProviderPlayer>();
  // The points must be initialised before one is drawn for the camera below. The camera's own
  // points are prepared in between, for the same reason.
  spawnPoints->Initialize();
  Get<ISpawnPointProviderWalkingCamera>()->Initialize();
  Get<IWalkingCameraBuilder>()->Build(player, spawnPoints->GetRandomSpawnPoint(), nullptr);
}

void BaseInfrastructure::RegisterUpdates() {
  // Registered at the end of start-up, so the mediator does not get these objects from here while
  // the hub is half built. The walking camera, for one, is built in the step just before.
  KestrelEventMediator->Register(Get<IWalkingCamera>());
  KestrelEventMediator->Register(Get<shop::ISettingsServerController>());
  KestrelEventMediator->Register(Get<services::IAutoConnector>());
  KestrelEventMediator->Register(Get<IScreenFadeController>());
}

void BaseInfrastructure::Dispose() {
  // The shared part of the teardown runs first, then the hub's own services. The translator is
  // left to the end, so it outlasts the dialogues and menus disposed above it.
  InfrastructureTemplate::Dispose();
  DisposeAll<IAudioController, IAudioControllerBuilder, IBasePlaceTriggerController>();
  DisposeAll<ICameraControllerSwitcher, ICameraControllerSwitcherBuilder, ICameraSettings>();
  DisposeAll<ICharactersStorage, IInputBuilder, IInputController>();
  DisposeAll<IWeaponSeeker, IInventoryWindow, IWeaponSelectorBuilder>();
  DisposeAll<IDialoguesController, IDialoguesCamera>();
  DisposeMenus(_container);
  DisposeMenuLiveOps(_container);
  DisposeAll<services::ITranslator>();
}

}  // namespace ringfall::core
