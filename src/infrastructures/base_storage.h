/*
 * Collects the handles by which the hub's code reaches objects of its scene. BaseInfrastructure
 * looks the component up once and passes it to ConnectBaseViews, which pairs the views with their
 * logic, and to its own start-up steps, which use the parent objects. The handles for menus and
 * live-ops menus come from the two inherited structs.
 */
#pragma once

#include "infrastructures/liveops_views.h"
#include "infrastructures/menu_views.h"
#include "kestrel/scene/component.h"

namespace ringfall::game {
// Declarations suffice for handles; base_views.cpp includes the full view types.
class HudControllerView;
class InputControllerView;
class InventoryWindowView;
class SpawnPointProviderPlayerView;
class SpawnPointProviderWalkingCameraView;
class WeaponSeekerView;
}  // namespace ringfall::game

namespace ringfall::lobby {
class BasePlaceTriggerView;
class BaseWindowsView;
class DialoguesView;
class SpawnPointProviderWeaponObjectsView;
}  // namespace ringfall::lobby

namespace ringfall::core {

class MessageBoxControllerView;
class ScreenFadeView;

// The views and places of the `Base` scene.
struct BaseSoloBehaviorStorage final : Component, MenuLiveOpsViews, MenuViews {
  // The player.
  Handle<game::HudControllerView> HudControllerView;
  Handle<game::InputControllerView> InputControllerView;
  Handle<game::SpawnPointProviderPlayerView> SpawnPointProviderPlayerView;
  Handle<game::SpawnPointProviderWalkingCameraView> SpawnPointProviderWalkingCameraView;

  // Weapons.
  Handle<lobby::SpawnPointProviderWeaponObjectsView> SpawnPointProviderWeaponObjectsView;
  Handle<game::WeaponSeekerView> WeaponSeekerView;
  // This object and the next are parents, not views: they go to the weapon objects manager and the
  // weapon selector builder.
  Handle<SceneObject> WeaponObjectParent;
  Handle<SceneObject> WeaponSelectorParent;
  Handle<game::InventoryWindowView> InventoryWindowView;

  // Zones and windows.
  Handle<lobby::BasePlaceTriggerView> BasePlaceTriggerView;
  Handle<lobby::BaseWindowsView> BaseWindowsView;
  Handle<lobby::DialoguesView> DialoguesView;
  // Camera parent for Rank dialogues; the next one serves ShopSkins dialogues.
  Handle<SceneObject> RankCameraParent;
  Handle<SceneObject> ShopSkinsCameraParent;

  // Overlays.
  Handle<core::MessageBoxControllerView> MessageBoxControllerView;
  Handle<core::ScreenFadeView> ScreenFadeView;
};

}  // namespace ringfall::core
