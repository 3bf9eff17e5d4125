#pragma once

#include "core/lbv/binder.h"
#include "game/hud/cameras/camera_controller.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICameraControllerSwitcher;

// Of the child of a weapon model that carries its collider.
inline constexpr char kWeaponTag[] = "Weapon";

KESTREL_ENUM(EWeaponSeekerLogicUnit, SetViewportValues, SetRayDistance, SetCurrentWeaponObject);

// Finds the weapon model that the player looks at in the hub.
class IWeaponSeeker : public core::ILogic<EWeaponSeekerLogicUnit>, public virtual IDisposable {
 public:
  virtual Handle<SceneObject> CurrentWeaponObject() const = 0;
  virtual void Initialize() = 0;

  // With whether there is one.
  Event<bool> OnChangeWeaponUnderCursor;
};

class WeaponSeeker final : public IWeaponSeeker, public Listener {
 public:
  // In metres from the camera.
  static constexpr float FirstPersonRayDistance = 3;
  static constexpr float ThirdPersonRayDistance = 8;
  static constexpr Vec3 FirstPersonViewportValues{0.5f, 0.5f, 0};
  static constexpr Vec3 ThirdPersonViewportValues{0.455f, 0.5f, 0};

  using Inject = Needs<ICameraControllerSwitcher>;
  explicit WeaponSeeker(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  Handle<SceneObject> CurrentWeaponObject() const override { return _currentWeaponObject; }
  void Initialize() override;
  void Dispose() override;

 private:
  void SetCameraParameters(ECameraControllerType type);
  void SetCurrentWeaponObject(Handle<SceneObject> model);

  std::shared_ptr<ICameraControllerSwitcher> _cameraControllerSwitcher;
  core::BinderRef<LogicUnit> _binder;
  Handle<SceneObject> _currentWeaponObject;
};

}  // namespace ringfall::game
