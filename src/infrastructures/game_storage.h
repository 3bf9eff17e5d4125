/*
 * Holds the handles to everything that a match needs from its scene. SetUp takes the component
 * from the current scene and passes it to ConnectGameViews, which pairs the views with their logic
 * objects; a few members go straight to the builders in BuildInterface and StartMode instead. The
 * views for live operations and settings come from the base classes, so one object serves those
 * connectors too.
 */
#pragma once

#include "infrastructures/liveops_views.h"
#include "infrastructures/menu_views.h"
#include "kestrel/scene/component.h"

namespace ringfall::game {
// Handles need only the names of these classes, which keeps the view headers out of this one. Code
// that connects a view includes its full definition itself, as game_views.cpp does.
class AidKitsView;
class BattleResultsPersonView;
class BattleResultsView;
class BotManagerUiView;
class DamageIndicatorView;
class DeathAreaView;
class DecalControllerView;
class FullScreenMapView;
class GameEventsInfoView;
class GameRoundLandingAreaView;
class GameRoundView;
class GameSceneLogicView;
class HudControllerView;
class InputControllerView;
class InventoryWindowView;
class KillCameraView;
class PlayerInfoView;
class PlayersTableControllerView;
class RadarView;
class SpawnPointProviderAirplaneView;
class SpawnPointProviderBarrelsView;
class SpawnPointProviderDropItemView;
class SpawnPointProviderLandingAreaView;
class SpawnPointProviderPlayerView;
class SpawnPointProviderPolygonView;
class SpawnPointProviderWalkingCameraView;
class TabMenuControllerView;
class TakeBackpackWindowView;
}  // namespace ringfall::game

namespace ringfall::core {

class MessageBoxControllerView;
class ScreenFadeView;

// The views and places of a match's scene: `Game` or `Polygon`.
struct GameSoloBehaviorStorage final : Component, MatchLiveOpsViews, SettingsViews {
  // Controls.
  Handle<game::InputControllerView> InputControllerView;
  // Members here carry the names of their types. The namespace in front has to stay: an
  // unqualified name that changes its meaning within the class is an error.
  Handle<game::HudControllerView> HudControllerView;
  // A plain scene object and not a view: BuildInterface gives it to the weapon selector's builder
  // as the parent.
  Handle<SceneObject> WeaponSelectorParent;

  // What the HUD tells of the battle.
  Handle<game::GameRoundView> GameRoundTimerView;
  Handle<game::GameRoundLandingAreaView> GameRoundLandingAreaTimerView;
  Handle<game::BotManagerUiView> BotManagerUiView;
  Handle<game::DamageIndicatorView> DamageIndicatorView;
  Handle<game::DecalControllerView> DecalControllerView;
  Handle<game::FullScreenMapView> FullScreenMapView;
  Handle<game::GameEventsInfoView> GameEventsInfoView;
  Handle<game::KillCameraView> KillCameraView;
  // StartMode also hands this one to the mode's state, through GameModeViews.
  Handle<game::PlayerInfoView> PlayerInfoView;
  Handle<game::PlayersTableControllerView> PlayersTableControllerView;
  Handle<game::RadarView> RadarView;
  Handle<game::TabMenuControllerView> TabMenuControllerView;

  // Items.
  Handle<game::InventoryWindowView> InventoryWindowView;
  Handle<game::TakeBackpackWindowView> TakeBackpackWindowView;

  // Places.
  Handle<game::SpawnPointProviderPlayerView> SpawnPointProviderPlayerView;
  Handle<game::SpawnPointProviderLandingAreaView> SpawnPointProviderLandingAreaView;
  // Connected with the loot, as the barrels' provider is, and not with the other places.
  Handle<game::SpawnPointProviderDropItemView> SpawnPointProviderDropItemView;
  Handle<game::SpawnPointProviderAirplaneView> SpawnPointProviderAirplaneView;
  Handle<game::SpawnPointProviderWalkingCameraView> SpawnPointProviderWalkingCameraView;
  Handle<game::SpawnPointProviderBarrelsView> SpawnPointProviderBarrelsView;
  // BuildInterface reads the positions of both points directly to give the map its corners, so
  // both have to be set in each match scene.
  Handle<SceneObject> MapPointNorthEast;
  Handle<SceneObject> MapPointSouthWest;

  // Only Survival connects these.
  Handle<game::DeathAreaView> DeathAreaView;
  Handle<game::AidKitsView> AidKitsView;

  // Only the training ground has this one.
  Handle<game::SpawnPointProviderPolygonView> SpawnPointProviderPolygonView;

  // The end of the match.
  Handle<game::GameSceneLogicView> GameSceneLogicView;
  Handle<game::BattleResultsView> BattleResultsView;
  Handle<game::BattleResultsPersonView> BattleResultsPersonView;

  // Overlays.
  Handle<core::MessageBoxControllerView> MessageBoxControllerView;
  // Leave waits for this fade before it loads the next scene, so an exit from the match depends on
  // it.
  Handle<core::ScreenFadeView> ScreenFadeView;
};

}  // namespace ringfall::core
