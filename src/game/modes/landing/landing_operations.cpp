/*
 * Runs Survival from the waiting area up to boarding the airplane. Initialize places the player,
 * shields local characters from damage and starts the landing-area round, whose completion calls
 * OnWaitingOver. That starts the main round, hands out parachutes and creates the airplane while
 * the screen fades, and OnFaded then boards the player. The master passes the route to the room
 * through two properties, which PrepareFlight reads. A null _airplaneController marks the wait,
 * and the two jump flags tell OnFaded and Board what the airplane has already done during the
 * fade.
 */
#include "game/modes/landing/landing_operations.h"

#include "core/screen_fade/screen_fade.h"
#include "game/bots/population/survival_controller.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/input/match_input_builders.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/barrels/barrels_spawner.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/modes/airplane/airplane_factory.h"
#include "game/modes/builders/walking_camera_builder.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/landing/parachute.h"
#include "game/modes/round/alive_counter.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/spawn_points/airplane_points.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "services/network/events/event_system.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {
namespace {

using Self = LandingOperationsSurvival;
using liveops::EStageGameType;
using services::INetworkProperties;

// Metres from every character.
constexpr float kWaitingClearance = 10;
// Degrees: from behind and above, with the island in view.
constexpr Vec2 kFirstLookAtAirplane{-20, -28};

// Of a character that is simulated elsewhere, its owner decides.
void SetTakesDamage(const ICharacter& character, bool takesDamage) {
  if (character.IsLocal()) {
    character.AvatarHittingController()->SetActiveTakeDamage(takesDamage);
  }
}

}  // namespace

void LandingOperationsSurvival::Initialize(
    std::shared_ptr<IPlayer> localPlayer,
    std::shared_ptr<IInventoryOperationsSurvival> inventoryOperations) {
  _localPlayer = std::move(localPlayer);
  _inventoryOperations = std::move(inventoryOperations);
  _inputBuilder = Get<IInputBuilder>();
  // The handler is in place before the wait begins, so even a wait that completes at once is
  // noticed.
  Get<IGameRoundLandingAreaController>()->AddOnComplete({this, &Self::OnWaitingOver});
  Get<IGameRoundLandingAreaController>()->Initialize();
  // One client draws the route, so that everybody flies the same one.
  if (Get<INetworkProperties>()->LocalPlayerIsMaster()) {
    PublishRoute();
  }
  Get<services::INetworkEventSystem>()->OnChangeMaster.Add(this, &Self::OnChangeMaster);
  EnterWaitingArea();
  ProtectLocalCharacters();
  // The call above covers the characters already present, and this one those that join later.
  Get<ICharactersStorage>()->OnAddCharacter.Add(
      this, [](const std::shared_ptr<ICharacter>& added) { SetTakesDamage(*added, false); });
  SetStage(EStageGameType::Airport);
}

void LandingOperationsSurvival::Dispose() {
  // There is no airplane yet if the mode is left during the wait.
  if (_airplaneController) {
    _airplaneController->Dispose();
  }
}

void LandingOperationsSurvival::PublishRoute() {
  const AirplaneRoute route = DrawAirplaneRoute(*Get<ISpawnPointProviderAirplane>());
  Get<INetworkProperties>()->SetProperty(StartAirplanePointPropertyName, route.Start.Id);
  Get<INetworkProperties>()->SetProperty(FinishAirplanePointPropertyName, route.Finish.Id);
}

void LandingOperationsSurvival::EnterWaitingArea() {
  using enum EHudControllerElement;
  // Nicknames without hit points suit a place where nobody loses any.
  Get<IDecalController>()->SetVisibleHp(false);
  Get<IDecalController>()->SetVisibleNickname(true);
  ShowLabelsIfDebugBuild();

  const auto hud = Get<IHudController>();
  hud->SetWeaponButtonsState(false);
  for (const auto element : {InventoryButton, AidKitButton, PlayerArmor}) {
    hud->SetElementState(element, false);
  }
  hud->SetElementState(FistAttackButton, true);

  Get<IWalkingCameraBuilder>()->Build(
      _localPlayer,
      Get<ISpawnPointProviderLandingArea>()->GetRandomFreeSpawnPoint(kWaitingClearance), nullptr);
  Get<IWeaponDefaultSelector>()->Select();
}

void LandingOperationsSurvival::OnChangeMaster() {
  SpawnBarrelsIfNone();
  // Taking the bots over has made them vulnerable.
  if (!_airplaneController) {
    ProtectLocalCharacters();
  }
}

// Called both at the end of the wait and on a change of master. The count keeps the second call
// from adding another set, and a new master fills in when the former one left before spawning any.
void LandingOperationsSurvival::SpawnBarrelsIfNone() {
  if (Get<INetworkProperties>()->LocalPlayerIsMaster() && Get<IBarrelsStorage>()->Count() == 0) {
    Get<IBarrelsSpawner>()->CreateAndSpawnBarrels(kBarrelsCount);
  }
}

void LandingOperationsSurvival::OnWaitingOver() {
  SpawnBarrelsIfNone();
  Get<IGameWindowFsm>()->Advance(EGameWindowType::NothingWindow);
  StartRound();
  Get<IHudController>()->HideAllElements();
  _localPlayer->WeaponsContainer()->DefaultWeapon()->AimBehavior()->StopAim();
  // Parachutes come before PrepareFlight, because from then on the airplane can report the jump
  // area, and Jump needs the player's parachute.
  HandOutParachutes();
  // OnFaded uses the airplane that the next line creates, so the callback has to come after this
  // method has returned, not from within this call.
  Get<core::IScreenFadeController>()->BeginFastFade({this, &Self::OnFaded});
  PrepareFlight();
}

void LandingOperationsSurvival::StartRound() {
  // The characters present at the end of the wait, players and bots together, set the maximum.
  Get<IAliveCounterBehavior>()->SetMaxCharactersCount(Get<ICharactersStorage>()->CharactersCount());
  const auto round = Get<IGameRoundController>();
  round->Initialize(EGameMode::Survival);
  round->SetTimeAnimationLevels({30, 10});
  round->SetTimeSoundsLevels({30, 20, 10});
}

// Bots are built with theirs.
void LandingOperationsSurvival::HandOutParachutes() {
  // Remote players are included, so their descents can be shown on this client too.
  for (const auto& player : Get<ICharactersStorage>()->GetPlayers()) {
    player->AvatarsContainer()->SetParachuteController(
        Get<IParachuteFactory>()->CreateParachute(*player));
  }
}

void LandingOperationsSurvival::PrepareFlight() {
  const auto room = Get<INetworkProperties>();
  // The ids were written by the master in Initialize. A property that is not set goes to the
  // factory as an empty string.
  _airplaneController = Get<IAirplaneFactory>()->CreateAirplane(
      room->GetProperty(StartAirplanePointPropertyName).Or(std::string()),
      room->GetProperty(FinishAirplanePointPropertyName).Or(std::string()));
  _airplaneController->OnJumpArea.Add(this, &Self::OnJumpArea);
  _container->BindInstance<IAirplaneController>(_airplaneController);
  // The new builder is bound here but first used in Board. Until then _inputBuilder keeps the
  // waiting area's builder alive, though its binding is gone.
  _container->Rebind<IInputBuilder, LandingInputBuilder>();
  Get<IBotSurvivalController>()->StartFlight(_airplaneController);

  const auto zone = Get<IDeathAreaController>();
  // The zone gets its starting size before it runs, and it runs from the start of the flight, not
  // from the landing.
  zone->Initialize(
      Get<core::IMainConfig>()->GetFloatValue(core::EConfigProperty::DeathAreaStartSize));
  zone->Run();
}

void LandingOperationsSurvival::OnFaded() {
  // The round can end while the screen fades. Then nobody is boarded, and the fade is not finished
  // from here.
  if (!Get<IGameRoundController>()->RoundInProgress()) {
    return;
  }
  // Damage is not switched on here but at each character's touch of ground, so the flight and the
  // fall stay protected.
  for (const auto& character : Get<ICharactersStorage>()->GetCharacters()) {
    EndProtectionOnLanding(character);
  }
  // A pause during the fade can outlast the flight.
  if (!_playerJumpedFromAirplane) {
    Board();
  }
  Get<core::IScreenFadeController>()->FinishFastFade(nullptr);
}

void LandingOperationsSurvival::Board() {
  Get<IHudController>()->SetElementState(EHudControllerElement::Crosshire, false);
  // An empty direction stops a walk that was under way when the wait ended.
  _localPlayer->Model()->SetMoveDirection({});
  Get<IDecalController>()->SetVisible(false);
  Get<ICameraControllerSwitcherBuilder>()
      ->BuildAirplaneCameraSwitcher(_airplaneController)
      ->SetCameraController(ECameraControllerType::Airplane);
  _airplaneController->AirplaneCameraController()->SetAimDirection(kFirstLookAtAirplane);
  BuildInput();
  // Building the input has dropped every subscription.
  if (_isInJumpArea) {
    OfferJump();
  }
  SetStage(EStageGameType::Flight);
}

void LandingOperationsSurvival::ProtectLocalCharacters() {
  for (const auto& character : Get<ICharactersStorage>()->GetCharacters()) {
    SetTakesDamage(*character, false);
  }
}

void LandingOperationsSurvival::EndProtectionOnLanding(
    const std::shared_ptr<ICharacter>& character) {
  // The lambda is stored in an event of the character itself. A shared pointer in it would let the
  // character keep itself alive, which the handle avoids.
  character->AvatarHittingController()->OnTouchGround.Add(
      this, [landed = Handle(character)] { SetTakesDamage(*landed, true); });
}

void LandingOperationsSurvival::ShowLabelsIfDebugBuild() {
  Get<IDecalController>()->SetVisible(
      Get<core::IMainConfig>()->GetBooleanValue(core::EConfigProperty::IsDebugBuild));
}

void LandingOperationsSurvival::BuildInput() {
  // Fetched anew because the binding changes with the phase. The assignment lets go of the
  // previous phase's builder once its successor is at hand.
  _inputBuilder = Get<IInputBuilder>();
  _inputBuilder->BuildLocalPlayerInput(_localPlayer);
}

// The stages come in the order Airport, Flight, Landing, Game. Flight is left out when the jump
// comes before boarding, since Board is what reports it.
void LandingOperationsSurvival::SetStage(EStageGameType stage) {
  Get<liveops::IAnalyticsEvents>()->AnalyticsBattleFinishController().SetGameStage(stage);
}

}  // namespace ringfall::game
