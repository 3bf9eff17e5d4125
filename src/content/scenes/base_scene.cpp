/*
 * Builds the hub scene: a storage object first, then the world, the HUD, the menus and the
 * overlays, with the views from these steps handed to the storage. The order follows what the
 * steps pass on: places and weapon stands need the world, controls need the HUD, and the tasks and
 * the offer need the window that AddHubMenus returns. Registration hands over Build as a function,
 * so none of this happens until the scene is built.
 */
#include "content/scenes/base_scene.h"

#include "content/scenes/base_menus.h"
#include "content/scenes/base_zones.h"
#include "content/scenes/world.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/pointer_hint.h"
#include "content/screens/inventory_screen.h"
#include "content/screens/liveops/liveops_screens.h"
#include "content/screens/overlays.h"
#include "content/templates/weapon_templates.h"
#include "game/hud/input/input_controller_view.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "game/loot/hub_weapons/weapon_seeker_view.h"
#include "game/loot/inventory_window/inventory_window_view.h"
#include "game/modes/spawn_points/spawn_point_views.h"
#include "infrastructures/base_storage.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scenes.h"
#include "lobby/weapon_points/weapon_spawn_points.h"

namespace ringfall::content {
namespace {

using Storage = core::BaseSoloBehaviorStorage;

// The spawn point views are components of the storage object, while the points they read stay in
// the world under their names.
void AddPlaces(Storage& storage, const World& world) {
  SceneObject& views = storage.Object();
  storage.BasePlaceTriggerView = AddZones(world);
  storage.SpawnPointProviderPlayerView =
      views.Add<game::SpawnPointProviderPlayerView>(world.Point("PlayerPoints"));
  storage.SpawnPointProviderWalkingCameraView =
      views.Add<game::SpawnPointProviderWalkingCameraView>(world.Point("WalkingCameraPoints"));
  storage.RankCameraParent = world.Point("RankCameraParent");
  // AddHubMenus gives the same point to the skins shop, so the two uses must keep the same name.
  storage.ShopSkinsCameraParent = world.Point("ShopSkinsCameraParent");
  AddSigns(world);
}

void AddWeaponStands(Storage& storage, const World& world) {
  auto& points = storage.Object().Add<lobby::SpawnPointProviderWeaponObjectsView>();
  // The parent is set on the component before its handle goes into the storage.
  points.SpawnPointsParent = world.Point("WeaponPoints");
  storage.SpawnPointProviderWeaponObjectsView = points;
  storage.WeaponSeekerView = storage.Object().Add<game::WeaponSeekerView>();
  // An empty object at the root, separate from the stands, to serve as the parent of weapon
  // objects.
  storage.WeaponObjectParent = SceneObject::Create("WeaponObjects");
  storage.InventoryWindowView = AddInventoryWindow();
  AddWeaponPools();
}

void AddControls(Storage& storage, const Hud& hud) {
  storage.HudControllerView = hud.Switchboard;
  storage.InputControllerView = hud.Input;
  storage.WeaponSelectorParent = hud.Place("WeaponSelector");
  AddPointerHint(hud.Place("Sights"));
}

// Both areas are children of the main window, so they disappear together with it.
void AddTasksAndOffer(Storage& storage, Widget window) {
  const Widget tasks = AddArea(window, "DailyTasks").Size(kDailyTasksSize.x, kDailyTasksSize.y);
  const Widget offer = AddArea(window, "OfferPlace").Size(kOfferButtonSize.x, kOfferButtonSize.y);
  // The connection lamp hangs 68 to 94 units below the same top right corner, so starting the
  // offer at 110 leaves 16 units between them.
  AddMenuLiveOps(storage, tasks.At(kTopLeft, {20, -84}), offer.At(kTopRight, {-20, -110}));
}

void AddOverlays(Storage& storage) {
  storage.ScreenFadeView = AddScreenFade();
  storage.MessageBoxControllerView = AddMessageBox();
}

void Build() {
  auto& storage = SceneObject::Create("Storage").Add<Storage>();
  SceneObject::Create("MainCamera").Add<Camera>();
  const World world = AddWorld("Base");
  AddPlaces(storage, world);
  AddWeaponStands(storage, world);
  const Hud hud = AddHud();
  AddControls(storage, hud);
  // The inner call runs first and gives the window; it also needs the HUD made above.
  AddTasksAndOffer(storage, AddHubMenus(storage, world, hud));
  AddOverlays(storage);
}

}  // namespace

void RegisterBaseScene() {
  // The preloaded world has to be the one that Build passes to AddWorld, so change both names
  // together.
  Scenes::Current().Register("Base", Build, PreloadWorld("Base"));
}

}  // namespace ringfall::content
