/*
 * Keeps one shared slot for each kind of avatar controller behind an interface, so that code
 * holding a player can reach its controllers without knowing their concrete classes. Setters fill
 * the slots and getters hand out shared references to what is there. Nothing is created, checked
 * or announced here, so a reader has to ask again to learn that a slot has changed.
 */
#pragma once

#include <memory>

namespace ringfall::game {

// Declarations are enough for storing and passing a shared_ptr. Code that calls a controller's
// methods has to include that controller's own header.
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

  // The returned reference keeps the controller alive even if the slot is given another one
  // meanwhile, but it does not follow the slot.
  virtual std::shared_ptr<IAvatarController> AvatarController() const = 0;
  // Only the local player has one, and it changes with the camera.
  virtual std::shared_ptr<IAvatarCameraController> AvatarCameraController() const = 0;
  virtual std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const = 0;
  virtual std::shared_ptr<IAvatarHittingController> AvatarHittingController() const = 0;
  virtual std::shared_ptr<IParachuteController> ParachuteController() const = 0;
  virtual std::shared_ptr<IAvatarSkinController> AvatarSkinController() const = 0;

  // Replaces what the slot held. The old controller is destroyed here if nobody else shares it,
  // and null empties the slot.
  virtual void SetAvatarController(std::shared_ptr<IAvatarController> controller) = 0;
  virtual void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> controller) = 0;
  virtual void SetAvatarAnimationController(
      std::shared_ptr<IAvatarAnimationController> controller) = 0;
  // Fills the slot that AvatarHittingController() reads, though the name lacks the prefix.
  virtual void SetHittingController(std::shared_ptr<IAvatarHittingController> controller) = 0;
  virtual void SetParachuteController(std::shared_ptr<IParachuteController> controller) = 0;
  virtual void SetAvatarSkinController(std::shared_ptr<IAvatarSkinController> controller) = 0;
};

// The slots are independent: setting one leaves the others as they are, and they may be filled in
// any order.
class AvatarsContainer final : public IAvatarsContainer {
 public:
  std::shared_ptr<IAvatarController> AvatarController() const override { return _avatar; }
  std::shared_ptr<IAvatarCameraController> AvatarCameraController() const override {
    return _camera;
  }
  std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const override {
    return _animation;
  }
  std::shared_ptr<IAvatarHittingController> AvatarHittingController() const override {
    return _hitting;
  }
  std::shared_ptr<IParachuteController> ParachuteController() const override { return _parachute; }
  std::shared_ptr<IAvatarSkinController> AvatarSkinController() const override { return _skin; }

  void SetAvatarController(std::shared_ptr<IAvatarController> controller) override {
    // The argument is already this function's own copy, so moving it saves another change of the
    // reference count.
    _avatar = std::move(controller);
  }
  void SetAvatarCameraController(std::shared_ptr<IAvatarCameraController> controller) override {
    _camera = std::move(controller);
  }
  void SetAvatarAnimationController(
      std::shared_ptr<IAvatarAnimationController> controller) override {
    _animation = std::move(controller);
  }
  void SetHittingController(std::shared_ptr<IAvatarHittingController> controller) override {
    _hitting = std::move(controller);
  }
  void SetParachuteController(std::shared_ptr<IParachuteController> controller) override {
    _parachute = std::move(controller);
  }
  void SetAvatarSkinController(std::shared_ptr<IAvatarSkinController> controller) override {
    _skin = std::move(controller);
  }

 private:
  // Members are destroyed in reverse order, so the container lets go of the skin first and of the
  // avatar last.
  std::shared_ptr<IAvatarController> _avatar;
  std::shared_ptr<IAvatarCameraController> _camera;
  std::shared_ptr<IAvatarAnimationController> _animation;
  std::shared_ptr<IAvatarHittingController> _hitting;
  std::shared_ptr<IParachuteController> _parachute;
  std::shared_ptr<IAvatarSkinController> _skin;
};

}  // namespace ringfall::game
