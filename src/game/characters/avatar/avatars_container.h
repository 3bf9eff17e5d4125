#pragma once

#include <memory>

namespace ringfall::game {

class IAvatarAnimationController;
class IAvatarCameraController;
class IAvatarController;
class IAvatarHittingController;
class IAvatarSkinController;
class IParachuteController;

// Holds a player's avatar controllers. Each is null until its builder has run.
class IAvatarsContainer {
 public:
  virtual ~IAvatarsContainer() = default;

  virtual std::shared_ptr<IAvatarController> AvatarController() const = 0;
  // Only the local player has one, and it changes with the camera.
  virtual std::shared_ptr<IAvatarCameraController> AvatarCameraController() const = 0;
  virtual std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const = 0;
  virtual std::shared_ptr<IAvatarHittingController> AvatarHittingController() const = 0;
  virtual std::shared_ptr<IParachuteController> ParachuteController() const = 0;
  virtual std::shared_ptr<IAvatarSkinController> AvatarSkinController() const = 0;

  virtual void SetAvatarController(std::shared_ptr<IAvatarController> controller) = 0;
  virtual void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> controller) = 0;
  virtual void SetAvatarAnimationController(
      std::shared_ptr<IAvatarAnimationController> controller) = 0;
  virtual void SetHittingController(std::shared_ptr<IAvatarHittingController> controller) = 0;
  virtual void SetParachuteController(std::shared_ptr<IParachuteController> controller) = 0;
  virtual void SetAvatarSkinController(std::shared_ptr<IAvatarSkinController> controller) = 0;
};

}  // namespace ringfall::game
