/*
 * Declares the registry of camera rigs, with one current type and an event that announces each
 * switch. Rigs are added first and switched afterwards, and CurrentType() stays None until a
 * switch succeeds.
 */
#pragma once

#include "game/hud/cameras/camera_controller.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::game {

// Lets exactly one rig drive the main camera.
class ICameraControllerSwitcher : public virtual IDisposable {
 public:
  virtual ECameraControllerType CurrentType() const = 0;
  // Throws when the type already has a rig.
  virtual void Add(ECameraControllerType controllerType,
                   std::shared_ptr<ICameraController> cameraController) = 0;
  // Throws when no rig has been added at all.
  virtual void SetCameraController(ECameraControllerType cameraControllerType) = 0;
  // Null when the type has no rig.
  virtual std::shared_ptr<ICameraController> Get(ECameraControllerType controllerType) const = 0;

  // Also when the current type is set again.
  Event<ECameraControllerType> OnChangeCamera;
};

class CameraControllerSwitcher final : public ICameraControllerSwitcher {
 public:
  ECameraControllerType CurrentType() const override { return _currentType; }
  void Add(ECameraControllerType controllerType,
           std::shared_ptr<ICameraController> cameraController) override;
  void SetCameraController(ECameraControllerType cameraControllerType) override;
  std::shared_ptr<ICameraController> Get(ECameraControllerType controllerType) const override;
  void Dispose() override;

 private:
  // Shares ownership of the rigs until Dispose() empties the map; whoever took one from Get() can
  // keep it alive longer.
  OrderedMap<ECameraControllerType, std::shared_ptr<ICameraController>> _cameraControllers;
  // Dispose() leaves this value as it was.
  ECameraControllerType _currentType = ECameraControllerType::None;
};

}  // namespace ringfall::game
