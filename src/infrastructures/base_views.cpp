/*
 * Pairs the hub's logic objects with their views, group by group. Most views are handles in the
 * scene's storage, while the two camera views are added to the main camera on the spot.
 * BindBaseServices must have filled the container first, and the services' Initialize calls come
 * afterwards.
 */
#include "infrastructures/base_bindings.h"

#include "core/message_box/message_box_view.h"
#include "core/screen_fade/screen_fade_view.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "game/hud/walking_camera/walking_camera_view.h"
#include "game/loot/hub_weapons/weapon_seeker_view.h"
#include "game/loot/inventory_window/inventory_window_view.h"
#include "game/modes/spawn_points/spawn_point_views.h"
#include "infrastructures/base_storage.h"
#include "infrastructures/liveops_bindings.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/play_bindings.h"
#include "kestrel/render/camera.h"
#include "lobby/dialogue_camera/dialogues_camera_view.h"
#include "lobby/dialogues/dialogues_view.h"
#include "lobby/hub_windows/base_windows_view.h"
#include "lobby/place_triggers/place_trigger_view.h"
#include "lobby/weapon_points/weapon_spawn_points.h"

namespace ringfall::core {
namespace {

using namespace game;
using namespace lobby;
using Storage = BaseSoloBehaviorStorage;

void ConnectPlayer(Container& container, const Storage& storage) {
  // The storage has no handle for this view, so it is added to the main camera's object here; the
  // scene therefore needs a main camera by this time.
  Connect<IWalkingCamera>(container, Camera::Main().Object().Add<WalkingCameraView>());
  Connect<IHudController>(container, storage.HudControllerView);
  Connect<IInputController>(container, storage.InputControllerView);
  Connect<ISpawnPointProviderPlayer>(container, storage.SpawnPointProviderPlayerView);
  Connect<ISpawnPointProviderWalkingCamera>(container, storage.SpawnPointProviderWalkingCameraView);
}

void ConnectWeapons(Container& container, const Storage& storage) {
  // Connected before InitializeWeapons initialises the provider, so its view is present by then.
  Connect<ISpawnPointProviderWeaponObjects>(container, storage.SpawnPointProviderWeaponObjectsView);
  Connect<IWeaponSeeker>(container, storage.WeaponSeekerView);
  Connect<IInventoryWindow>(container, storage.InventoryWindowView);
}

void ConnectWindows(Container& container, const Storage& storage) {
  Connect<IBasePlaceTriggerController>(container, storage.BasePlaceTriggerView);
  // Added to the same object as the walking camera's view, so both act on one main camera.
  Connect<IDialoguesCamera>(container, Camera::Main().Object().Add<DialoguesCameraView>());
  Connect<IDialoguesController>(container, storage.DialoguesView);
  Connect<IBaseWindowsController>(container, storage.BaseWindowsView);
  // The menu handles are part of this storage through its MenuViews base, so the same object is
  // passed on.
  ConnectMenus(container, storage);
}

void ConnectOverlays(Container& container, const Storage& storage) {
  Connect<IMessageBox>(container, storage.MessageBoxControllerView);
  // RegisterUpdates later registers this controller for updates, by which time its view is in
  // place.
  Connect<IScreenFadeController>(container, storage.ScreenFadeView);
}

}  // namespace

void ConnectBaseViews(Container& container, const Storage& storage) {
  ConnectPlayer(container, storage);
  ConnectWeapons(container, storage);
  ConnectWindows(container, storage);
  ConnectMenuLiveOps(container, storage);
  ConnectOverlays(container, storage);
}

}  // namespace ringfall::core
