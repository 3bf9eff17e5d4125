#pragma once

#include "game/hud/input/input_builder.h"
#include "game/hud/input/input_controller.h"

namespace ringfall::services {
class INetworkConnector;
}

namespace ringfall::game {

class IAvatarCameraController;
class IAvatarsContainer;
class ICameraControllerSwitcher;
class IWeapon;
class IWeaponDefaultSelector;
class IWeaponSelectorBuilder;

// The controls of a player on its feet, as far as they are the same in the hub and in a match.
class OnFootInputBuilder : public IInputBuilder, public Listener {
 public:
  static constexpr Vec2 MoveDirectionForAutoRun{0, 1};

  void BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) final;
  void Dispose() final;

 protected:
  OnFootInputBuilder(std::shared_ptr<IInputController> inputController,
                     std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
                     std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector,
                     std::shared_ptr<IWeaponSelectorBuilder> weaponSelectorBuilder,
                     std::shared_ptr<services::INetworkConnector> networkConnector);

  template <class Action>
  void On(EInputEvents button, Action action) {
    _inputController->SubscribeButtons(button, {this, action});
  }

 private:
  virtual void SubscribeSceneButtons() = 0;

  void SubscribeMovement();
  void SubscribeWeapons();
  void Move(Vec2 stick);
  void Look(Vec2 degrees);
  void StopIfLocked(bool isLocked);
  void Jump();
  void AnimateJump();
  void SwitchCamera();
  void Shoot();
  void ToggleAim();
  void Reload();
  void SelectSlot(int index);
  IAvatarsContainer& Avatars() const;
  // The player's object goes with the room, which may be before the player is disposed of.
  bool HasBody() const;
  // Null when there is none.
  std::shared_ptr<IWeapon> Weapon() const;

  std::shared_ptr<IInputController> _inputController;
  std::shared_ptr<ICameraControllerSwitcher> _cameraSwitcher;
  std::shared_ptr<IWeaponDefaultSelector> _weaponDefaultSelector;
  std::shared_ptr<IWeaponSelectorBuilder> _weaponSelectorBuilder;
  std::shared_ptr<services::INetworkConnector> _networkConnector;
  Handle<IPlayer> _player;
  // The first-person rig pitches the camera in both views, so that a switch keeps the aim.
  Handle<IAvatarCameraController> _pitchingRig;
  bool _isInAutoRun = false;
};

}  // namespace ringfall::game
