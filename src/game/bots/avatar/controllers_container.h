/*
 * Keeps the avatar controllers of one bot behind an interface, so that the bot can be given the
 * container first and the controllers later. It only stores and hands out shared pointers, and
 * neither creates nor disposes of a controller.
 */
#pragma once

#include <memory>

namespace ringfall::game {

// Declarations are enough here, as a shared_ptr can hold, move and release a type it does not know
// in full. Code that calls a controller needs its header.
class IAvatarAnimationController;
class IAvatarHittingController;
class IBotAvatarController;
class IParachuteController;

// Holds a bot's avatar controllers. Each is null until the builder has run.
class IBotControllersContainer {
 public:
  virtual ~IBotControllersContainer() = default;

  // The caller gets a share in the controller, which stays alive for as long as it is held, even
  // if the container is given another.
  virtual std::shared_ptr<IBotAvatarController> AvatarController() const = 0;
  virtual std::shared_ptr<IAvatarHittingController> AvatarHittingController() const = 0;
  virtual std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const = 0;
  virtual std::shared_ptr<IParachuteController> ParachuteController() const = 0;

  // Replaces the controller held before, without disposing of it.
  virtual void SetBotAvatarController(std::shared_ptr<IBotAvatarController> controller) = 0;
  virtual void SetAvatarHittingController(std::shared_ptr<IAvatarHittingController> controller) = 0;
  virtual void SetAvatarAnimController(std::shared_ptr<IAvatarAnimationController> controller) = 0;
  virtual void SetParachuteController(std::shared_ptr<IParachuteController> controller) = 0;
};

class BotControllersContainer final : public IBotControllersContainer {
 public:
  std::shared_ptr<IBotAvatarController> AvatarController() const override { return _avatar; }
  std::shared_ptr<IAvatarHittingController> AvatarHittingController() const override {
    return _hitting;
  }
  std::shared_ptr<IAvatarAnimationController> AvatarAnimationController() const override {
    return _animation;
  }
  std::shared_ptr<IParachuteController> ParachuteController() const override { return _parachute; }

  void SetBotAvatarController(std::shared_ptr<IBotAvatarController> controller) override {
    _avatar = std::move(controller);
  }
  void SetAvatarHittingController(std::shared_ptr<IAvatarHittingController> controller) override {
    _hitting = std::move(controller);
  }
  void SetAvatarAnimController(std::shared_ptr<IAvatarAnimationController> controller) override {
    _animation = std::move(controller);
  }
  void SetParachuteController(std::shared_ptr<IParachuteController> controller) override {
    _parachute = std::move(controller);
  }

 private:
  // Bot uses the avatar and animation controllers without a null check when it spawns or dies, so
  // they must be set by then.
  std::shared_ptr<IBotAvatarController> _avatar;
  std::shared_ptr<IAvatarHittingController> _hitting;
  std::shared_ptr<IAvatarAnimationController> _animation;
  std::shared_ptr<IParachuteController> _parachute;
};

}  // namespace ringfall::game
