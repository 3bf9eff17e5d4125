/*
 * Takes the local player from the offer to jump down to play on foot. Entering the jump area
 * offers a button, and either that button or leaving the area leads to Jump, which takes effect
 * once. Jump gives up walking, moves the player out of the airplane, starts the parachute and
 * builds the input for the descent. The parachute's opening then sets the drag, and the touch of
 * ground brings back camera, HUD, walking and input. Rebinding the input builder comes before
 * building the input, and subscribing to buttons comes after it.
 */
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_spawner.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/input/match_input_builders.h"
#include "game/hud/radar/radar.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/inventory_operations/survival_operations.h"
#include "game/modes/landing/landing_operations.h"
#include "game/modes/landing/parachute.h"
#include "kestrel/physics/body.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::game {
namespace {

using Self = LandingOperationsSurvival;
using liveops::EStageGameType;

// Metres a second: slow enough to steer to anywhere within 70 m.
constexpr float kCanopyFallSpeed = 6.5f;
// Degrees: at the ground that is within that reach.
constexpr Vec2 kFirstLookDown{0, -35};

// The open value is the drag at which a slowing of drag times speed equals gravity at
// kCanopyFallSpeed. With gravity at about 9.8 that is 9.8 / 6.5, or about 1.5. Zero takes the
// canopy's effect away again for walking.
void SetCanopyDrag(const IPlayer& player, bool isOpen) {
  player.AvatarTransformPoints()->Object().Require<PhysicsBody>().SetDrag(
      isOpen ? PhysicsBody::kGravity / kCanopyFallSpeed : 0);
}

void SetOnFoot(const IAvatarsContainer& avatars, bool isOnFoot) {
  avatars.AvatarController()->SetWalkAudioState(isOnFoot);
  avatars.AvatarAnimationController()->SetMoveDirectionUpdateState(isOnFoot);
}

}  // namespace

void LandingOperationsSurvival::OnJumpArea(bool inArea) {
  // Board reads this after the fade, because an offer made before the input is built gets lost.
  _isInJumpArea = inArea;
  // Leaving the area forces the jump on a player who has not pressed the button.
  inArea ? OfferJump() : Jump();
}

void LandingOperationsSurvival::OfferJump() {
  Get<IInputController>()->SubscribeButtons(EInputEvents::AirdropButton,
                                            {this, &Self::JumpWithButton});
  Get<IHudController>()->SetElementState(EHudControllerElement::AirdropButton, true);
}

void LandingOperationsSurvival::JumpWithButton() {
  // A forced jump goes straight to Jump and so is not counted as manual.
  Get<liveops::IAnalyticsEvents>()->AnalyticsBattleFinishController().SetUseManualLanding();
  Jump();
}

void LandingOperationsSurvival::Jump() {
  // The exchange stores true and gives back the old value, so the first call goes on and a later
  // one stops here. OnFaded reads the same flag to see whether boarding still makes sense.
  if (std::exchange(_playerJumpedFromAirplane, true)) {
    return;
  }
  // The airplane flies on without the player, and its leaving the area no longer matters here.
  _airplaneController->OnJumpArea.Remove(this, &Self::OnJumpArea);
  const auto avatars = _localPlayer->AvatarsContainer();
  SetOnFoot(*avatars, false);
  // An empty axis replaces the last movement input, so a direction held at the jump does not carry
  // over into the fall.
  avatars->AvatarController()->InputMoveAxis({});
  ShowDescentHud();
  ShowLabelsIfDebugBuild();
  LeaveAirplane();
  // Added before the free fall starts, so the opening cannot come unheard. The parachute clears
  // this event itself when it is destroyed.
  avatars->ParachuteController()->OnAirDrop.Add(this,
                                                [this] { SetCanopyDrag(*_localPlayer, true); });
  avatars->ParachuteController()->InitializeAirdrop(kSecondsToOpenParachute);
  // This drops the drop button's subscription too.
  _container->Rebind<IInputBuilder, AirdropInputBuilder>();
  // Fetches the builder by its interface, so it has to follow the rebinding to get the one for the
  // descent.
  BuildInput();
  avatars->AvatarHittingController()->OnTouchGround.Add(this, &Self::OnTouchGround);
  Get<IRadar>()->Show();
  SetStage(EStageGameType::Landing);
}

void LandingOperationsSurvival::ShowDescentHud() {
  using enum EHudControllerElement;
  const auto hud = Get<IHudController>();
  // Showing everything first gives a known state, whatever the flight had hidden. The other way
  // round, this call would undo the hiding below.
  hud->ShowAllElements();
  hud->SetWeaponButtonsState(false);
  for (const auto element : {ActionButton, AirdropButton, SniperScope, CrosshireHit,
                             FistAttackButton, AidKitButton, PlayerArmor, JumpButton}) {
    hud->SetElementState(element, false);
  }
}

void LandingOperationsSurvival::LeaveAirplane() {
  const auto avatars = _localPlayer->AvatarsContainer();
  // The airplane's camera stops updating before the view passes to the player's own camera.
  _airplaneController->AirplaneCameraController()->SetLateUpdateState(false);
  avatars->AvatarCameraController()->SetCameraParent(
      &_localPlayer->AvatarTransformPoints()->Point(ETransformPointKeys::CameraParent));
  Get<IPlayerSpawnerBehavior>()->SpawnPlayerAirdrop(_localPlayer,
                                                    _airplaneController->GetJumpPoint());
  // The switch replaces the rig, and gives it the standard offsets.
  Get<ICameraControllerSwitcher>()->SetCameraController(ECameraControllerType::ThirdPerson);
  avatars->AvatarCameraController()->SetCameraOffsets(CameraAirdropOffset);
  avatars->AvatarCameraController()->SetCameraAngleClamp(CameraAirdropAngleClamp);
  // The pitch of -35 lies within the clamp of -70 to 30 that was set just before.
  avatars->AvatarCameraController()->SetAimDirection(kFirstLookDown);
}

void LandingOperationsSurvival::OnTouchGround() {
  using enum EHudControllerElement;
  // Removing by method leaves in place the other listener this object has on the event, the one
  // that ends the damage protection.
  _localPlayer->AvatarHittingController()->OnTouchGround.Remove(this, &Self::OnTouchGround);
  Get<ICameraControllerSwitcher>()->SetCameraController(ECameraControllerType::FirstPerson);
  for (const auto element : {FistAttackButton, Crosshire, JumpButton}) {
    Get<IHudController>()->SetElementState(element, true);
  }
  SetOnFoot(*_localPlayer->AvatarsContainer(), true);
  SetCanopyDrag(*_localPlayer, false);

  _container->Rebind<IInputBuilder, GameInputBuilder>();
  BuildInput();
  const auto input = Get<IInputController>();
  // Subscribed after BuildInput, which would otherwise drop both subscriptions.
  input->SubscribeButtons(EInputEvents::ActionButton,
                          {this, [this] { _inventoryOperations->OpenAndCollectDropItems(); }});
  input->SubscribeButtons(EInputEvents::AidKitButton,
                          {_inventoryOperations, &IInventoryOperationsSurvival::TryToUseAidKit});
  SetStage(EStageGameType::Game);
}

}  // namespace ringfall::game
