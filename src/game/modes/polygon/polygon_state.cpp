/*
 * Sets up the Polygon mode and keeps the local player in it. Initialize binds the services first,
 * since the later steps fetch them from the container, then connects the views, prepares the
 * ground, starts the round and spawns the player under a fade. Camera and input follow when the
 * spawn reports back. A death takes the player out of play and fades the screen, and
 * OnFinishScreenFade returns the player to a polygon point while the round is still in progress.
 */
#include "game/modes/polygon/polygon_state.h"

#include "core/screen_fade/screen_fade.h"
#include "game/bots/polygon/polygon_factory.h"
#include "game/bots/polygon/polygon_spawner.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/input/match_input_builders.h"
#include "game/hud/player_info/player_info.h"
#include "game/hud/radar/radar.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/selector/default_selector.h"
#include "game/loot/barrels/barrels_spawner.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/inventory_operations/polygon_operations.h"
#include "game/modes/polygon/training_bots.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/room_countdown.h"
#include "game/modes/spawn_points/polygon_points.h"
#include "game/modes/states/player_death.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

void GameModeStatePolygon::Initialize(std::shared_ptr<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  BindServices();
  ConnectViews();
  PrepareGround();
  Get<IGameRoundController>()->Initialize(EGameMode::Polygon);
  PlacePlayer();
  PrepareHud();
}

void GameModeStatePolygon::CustomUpdate(float deltaTime) {
  // The inventory operations are created in PrepareGround, so Initialize has to come before the
  // first update and before Dispose.
  _inventoryOperations->CustomUpdate(deltaTime);
  Get<IPlayerInfoController>()->CustomUpdate(deltaTime);
}

void GameModeStatePolygon::Dispose() {
  // Takes this state off the player's event, so a later death does not call into it.
  _localPlayer->Model()->OnDie.RemoveAll(this);
  _inventoryOperations->Dispose();
}

void GameModeStatePolygon::BindServices() {
  _container->Bind<IInputBuilder, GameInputBuilder>();
  _container->Bind<ISpawnPointProviderPolygon, SpawnPointProviderPolygonController>();
  _container->Bind<IBotFactoryPolygon, BotFactoryPolygon>();
  _container->Bind<IBotSpawnerPolygon, BotSpawnerPolygon>();
  // Ranking and the player's info are those of Deathmatch.
  _container->Bind<IRankCalculator, RankCalculatorDeathmatch>();
  _container->Bind<IPlayerInfoController, PlayerInfoControllerDeathmatch>();
}

void GameModeStatePolygon::ConnectViews() {
  // Views are connected before PrepareGround and PrepareHud initialize these controllers, so
  // whatever they send while initializing has a receiver.
  core::BinderExtension::Bind(Get<IPlayerInfoController>(), _views.PlayerInfoView);
  core::BinderExtension::Bind(Get<ISpawnPointProviderPolygon>(), _views.PointProviderPolygonView);
}

void GameModeStatePolygon::PrepareGround() {
  const auto room = Get<services::INetworkProperties>();
  if (room->LocalPlayerIsMaster()) {
    CloseRoom(*room);
  }
  // Has to precede PlacePlayer, which asks for a point.
  Get<ISpawnPointProviderPolygon>()->Initialize();
  ShowHitPointLabels();
  _inventoryOperations = std::make_shared<InventoryOperationsPolygon>(_container);
  _inventoryOperations->Initialize(_localPlayer);
  // The master alone makes the barrels and bots, so the room has one set and not one for each
  // client.
  if (room->LocalPlayerIsMaster()) {
    Get<IBarrelsSpawner>()->CreateAndSpawnBarrels(kBarrelsCount);
    CreateTrainingBots(*_container);
  }
}

void GameModeStatePolygon::ShowHitPointLabels() {
  const auto labels = Get<IDecalController>();
  // The reverse of Survival's waiting area: hit points are shown and nicknames are not, since here
  // the damage dealt is what matters. Labels are drawn up to a set distance.
  labels->SetVisible(true);
  labels->SetVisibleHp(true);
  labels->SetVisibleNickname(false);
  labels->SetMaxDistanceForDraw(DecalsMaxDistanceForDraw);
}

void GameModeStatePolygon::PlacePlayer() {
  // The camera, the input and the action button wait for the callback. The death handler and the
  // weapon below do not, so they are set whether or not the fade has ended.
  Get<IPlayerSpawnerBehavior>()->SpawnPlayerWithFade(
      _localPlayer, Get<ISpawnPointProviderPolygon>()->GetPlayerPoint(), false,
      {this, &GameModeStatePolygon::OnPlayerSpawned});
  _localPlayer->Model()->OnDie.Add(this, &GameModeStatePolygon::PlayerModelOnDie);
  const auto weapons = _localPlayer->WeaponsContainer();
  weapons->SetCurrentWeapon(weapons->DefaultWeapon());
}

void GameModeStatePolygon::PrepareHud() {
  using enum EHudControllerElement;
  Get<IPlayerInfoController>()->Initialization(_localPlayer->Model(),
                                               _localPlayer->StatisticContainer());
  Get<IRadar>()->Show();
  // These are hidden one by one, and the state of the other elements is left as it was.
  for (const EHudControllerElement element : {PlayerStats, RoomTime, PlayerArmor}) {
    Get<IHudController>()->SetElementState(element, false);
  }
}

void GameModeStatePolygon::OnPlayerSpawned() {
  Get<ICameraControllerSwitcherBuilder>()
      ->BuildGameCameraSwitcher(_localPlayer->AvatarTransformPoints()->Object())
      ->SetCameraController(ECameraControllerType::FirstPerson);
  // Comes before the subscription below, because building the input drops those made earlier.
  Get<IInputBuilder>()->BuildLocalPlayerInput(_localPlayer);
  Get<IWeaponDefaultSelector>()->Select();
  Get<IInputController>()->SubscribeButtons(
      EInputEvents::ActionButton,
      {_inventoryOperations, &IInventoryOperations::OpenAndCollectDropItems});
}

void GameModeStatePolygon::PlayerModelOnDie(EHitType hitType, EDamageType damageType,
                                            EWeaponType weaponType, int damageOwnerId, int weaponId,
                                            const std::vector<int>& assists) {
  // The player leaves play at once, but comes back in OnFinishScreenFade, when the screen is
  // covered.
  TakeOutOfPlay(*_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId,
                weaponId, assists);
  Get<core::IScreenFadeController>()->BeginFastFade(
      {this, &GameModeStatePolygon::OnFinishScreenFade});
}

void GameModeStatePolygon::OnFinishScreenFade() {
  // If the round ended during the fade, the player is not brought back and the fade is not
  // finished from here.
  if (!Get<IGameRoundController>()->RoundInProgress()) {
    return;
  }
  // The point is asked for again at each return, not remembered from the first spawn.
  ReturnToPlay(*_container, _localPlayer, Get<ISpawnPointProviderPolygon>()->GetPlayerPoint(),
               false);
  // Follows the move, so the jump to the new place stays unseen.
  Get<core::IScreenFadeController>()->FinishFastFade(nullptr);
}

}  // namespace ringfall::game
