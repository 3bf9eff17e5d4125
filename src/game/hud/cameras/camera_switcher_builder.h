/*
 * Declares the link between camera switches and the player. Setup hands over the player and
 * registers the rigs; after that the class works in reply to events from the switcher and the
 * player. Both Build methods return the injected switcher and not a new one, so avatar and
 * airplane rigs share one map and one current type.
 */
#pragma once

#include <vector>

#include "game/hud/cameras/camera_switcher.h"
#include "kestrel/support/container.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IAirplaneController;
class IAvatarCameraController;
class IHudController;
class IPlayer;
class IPlayerViewsFactory;
class IWeapon;

// Registers the camera rigs, and applies each switch to the player's body, weapons and crosshair.
class ICameraControllerSwitcherBuilder : public virtual IDisposable {
 public:
  // Comes before BuildGameCameraSwitcher, which subscribes to this player's events. The type is
  // applied at each later spawn, not at once.
  virtual void Initialize(Handle<IPlayer> player, ECameraControllerType cameraTypeAfterRespawn) = 0;
  // Once a scene, with the object that carries the player's attachment points.
  virtual std::shared_ptr<ICameraControllerSwitcher> BuildGameCameraSwitcher(
      SceneObject& playerView) = 0;
  virtual std::shared_ptr<ICameraControllerSwitcher> BuildAirplaneCameraSwitcher(
      std::shared_ptr<IAirplaneController> airplaneController) = 0;
};

class CameraControllerSwitcherBuilder final : public ICameraControllerSwitcherBuilder,
                                              public Listener {
 public:
  static constexpr float DefaultPlayerDirectionCalibration = 0.08f;
  // Where the crosshair stands and shots aim, in fractions of the screen.
  static constexpr Vec2 FirstPersonViewportShot{0.5f, 0.5f};
  // Left of the middle by 0.045 of the width, about 86 pixels on a screen 1920 pixels wide.
  static constexpr Vec2 ThirdPersonViewportShot{0.455f, 0.5f};
  // Given to the third-person rig again at each switch to it; the first-person rig does not get
  // it.
  static constexpr Vec3 CameraStandartOffset{1, 0.5f, -5};

  using Inject = Needs<ICameraControllerSwitcher, IHudController, IPlayerViewsFactory>;
  CameraControllerSwitcherBuilder(
      std::shared_ptr<ICameraControllerSwitcher> cameraControllerSwitcher,
      std::shared_ptr<IHudController> hudController,
      std::shared_ptr<IPlayerViewsFactory> playerViewsFactory);

  void Initialize(Handle<IPlayer> player, ECameraControllerType cameraTypeAfterRespawn) override;
  std::shared_ptr<ICameraControllerSwitcher> BuildGameCameraSwitcher(
      SceneObject& playerView) override;
  std::shared_ptr<ICameraControllerSwitcher> BuildAirplaneCameraSwitcher(
      std::shared_ptr<IAirplaneController> airplaneController) override;
  void Dispose() override;

 private:
  void FollowPlayer();
  void OnChangeCamera(ECameraControllerType type);
  void SwitchToAvatar(ECameraControllerType type);
  void SwitchToAirplane();
  void OnWeaponsChanged();
  void PlaceWeapons(const std::vector<std::shared_ptr<IWeapon>>& weapons);
  void PlaceCrosshair(const Vec2& viewportPoint);
  void ReleaseCamera();

  std::shared_ptr<ICameraControllerSwitcher> _cameraControllerSwitcher;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<IPlayerViewsFactory> _playerViewsFactory;
  // Set by Initialize and used by the switch and weapon handlers, so it must be there before the
  // first switch to an avatar camera.
  Handle<IPlayer> _player;
  ECameraControllerType _cameraTypeAfterRespawn = ECameraControllerType::None;
  // The two avatar rigs are kept here as well as in the switcher, whose Get() returns the plainer
  // ICameraController, without the camera offsets that SwitchToAvatar sets.
  std::shared_ptr<IAvatarCameraController> _firstPersonController;
  std::shared_ptr<IAvatarCameraController> _thirdPersonController;
  std::shared_ptr<IAirplaneController> _airplaneController;
  // The rig of the last handled switch, null before the first. ReleaseCamera stops it and takes
  // away its parent.
  std::shared_ptr<ICameraController> _currentCameraController;
};

}  // namespace ringfall::game
