/*
 * Keeps near and far clip distances by camera type in a shared base class, so that the two final
 * classes can differ in their figures alone. The base takes the switcher and a finished table
 * through its protected constructor, and holds both privately from then on.
 */
#pragma once

#include "game/hud/cameras/camera_switcher.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// Sets the main camera's clip planes on every switch.
class ICameraSettings : public virtual IDisposable {
 public:
  virtual void Initialize() = 0;
};

class CameraSettings : public ICameraSettings, public Listener {
 public:
  using Inject = Needs<ICameraControllerSwitcher>;

  void Initialize() override;
  void Dispose() override;

 protected:
  // In metres.
  struct ClipPlanes {
    float Near;
    float Far;
  };
  using Table = OrderedMap<ECameraControllerType, ClipPlanes>;

  CameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher, Table planes);

 private:
  void Apply(ECameraControllerType type);

  std::shared_ptr<ICameraControllerSwitcher> _cameraControllerSwitcher;
  // Keyed by camera type, so a type has at most one pair of planes.
  Table _planes;
};

class BaseCameraSettings final : public CameraSettings {
 public:
  static constexpr float NearFirstPersonCamera = 0.15f;
  static constexpr float NearThirdPersonCamera = 0.15f;
  static constexpr float FarFirstPersonCamera = 350;
  static constexpr float FarThirdPersonCamera = 1200;

  explicit BaseCameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher);
};

class GameCameraSettings final : public CameraSettings {
 public:
  static constexpr float NearFirstPersonCamera = 0.15f;
  // Cuts away whatever is nearer than 2 m to the third-person camera, where BaseCameraSettings
  // cuts at 0.15 m.
  static constexpr float NearThirdPersonCamera = 2;
  static constexpr float FarFirstPersonCamera = 300;
  static constexpr float FarThirdPersonCamera = 1200;

  explicit GameCameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher);
};

}  // namespace ringfall::game
