/*
 * Connects the input hub to the game windows, the parachuting avatar or the airplane's camera,
 * depending on the builder. The parachute and airplane builders clear the hub first and then
 * subscribe, so that the controls of the phase before fall silent. The on-foot builder only adds
 * its window buttons to what its base class subscribes. In all three, EscButton asks for the
 * settings window.
 */
#include "game/hud/input/match_input_builders.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/modes/airplane/airplane.h"

namespace ringfall::game {

using enum EInputEvents;
using enum EGameWindowType;

GameInputBuilder::GameInputBuilder(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
                                   std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector,
                                   std::shared_ptr<IWeaponSelectorBuilder> weaponSelectorBuilder,
                                   std::shared_ptr<services::INetworkConnector> networkConnector,
                                   std::shared_ptr<IInputController> inputController,
                                   std::shared_ptr<IGameWindowFsm> windowFsm)
    : OnFootInputBuilder(std::move(inputController), std::move(cameraSwitcher),
                         std::move(weaponDefaultSelector), std::move(weaponSelectorBuilder),
                         std::move(networkConnector)),
      _windowFsm(std::move(windowFsm)) {}

// Called by the base class at the end of its build, after the hub was cleared. It must only add:
// clearing the hub here would drop the movement and weapon controls.
void GameInputBuilder::SubscribeSceneButtons() {
  On(TabButton, [this] { _windowFsm->Advance(PlayersTableWindow); });
  On(EscButton, [this] { _windowFsm->Advance(SettingsGeneral); });
  On(InventoryButton, [this] { _windowFsm->Advance(EGameWindowType::InventoryWindow); });
}

AirdropInputBuilder::AirdropInputBuilder(std::shared_ptr<IInputController> inputController,
                                         std::shared_ptr<IGameWindowFsm> windowFsm)
    : _inputController(std::move(inputController)), _windowFsm(std::move(windowFsm)) {}

void AirdropInputBuilder::BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) {
  _inputController->UnSubscribeAll();
  // Set before the axes are subscribed, because Steer and Look reach the avatar through it.
  _player = player;
  // Bound to the hub and not to this builder: when the player is disposed of, the hub drops the
  // handlers that would still reach for it.
  player->OnDispose.AddOnce({_inputController, &IInputController::UnSubscribeAll});
  _inputController->SubscribeAxis(MoveAxis, {this, &AirdropInputBuilder::Steer});
  _inputController->SubscribeAxis(AimAxis, {this, &AirdropInputBuilder::Look});
  _inputController->SubscribeButtons(EscButton,
                                     {this, [this] { _windowFsm->Advance(SettingsGeneral); }});
}

void AirdropInputBuilder::Steer(Vec2 stick) {
  // The stick keeps its length: (0, 0.5) is passed on as it is, where the on-foot controls would
  // make it (0, 1).
  _player->AvatarsContainer()->AvatarController()->InputMoveAxis(stick);
}

void AirdropInputBuilder::Look(Vec2 degrees) {
  // The same degrees go to the avatar and to its camera, which are turned separately.
  _player->AvatarsContainer()->AvatarController()->InputAimAxis(degrees);
  _player->AvatarsContainer()->AvatarCameraController()->SetAimDirection(degrees);
}

LandingInputBuilder::LandingInputBuilder(std::shared_ptr<IInputController> inputController,
                                         std::shared_ptr<IAirplaneController> airplaneController,
                                         std::shared_ptr<IGameWindowFsm> windowFsm)
    : _inputController(std::move(inputController)),
      _airplaneController(std::move(airplaneController)),
      _windowFsm(std::move(windowFsm)) {}

// The player is not needed, because looking around turns the airplane's camera and no avatar.
void LandingInputBuilder::BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& /*player*/) {
  _inputController->UnSubscribeAll();
  _inputController->SubscribeAxis(AimAxis, {this, &LandingInputBuilder::Look});
  _inputController->SubscribeButtons(EscButton,
                                     {this, [this] { _windowFsm->Advance(SettingsGeneral); }});
}

void LandingInputBuilder::Look(Vec2 degrees) {
  _airplaneController->AirplaneCameraController()->SetAimDirection(degrees);
}

}  // namespace ringfall::game
