/*
 * Declares the factory for a player's scene object and the controllers that drive it. First one of
 * the two view methods makes the object, then the other methods are called with it, or with the
 * camera's object, to add views and return the logic bound to them. The results are not stored
 * here or in the player: the caller has to keep them and put them where later steps look for them.
 * The lock target controller depends on this, since it reads the avatar and camera controllers
 * from the player's container.
 */
#pragma once

#include <memory>
#include <string>

#include "game/characters/registry/characters_storage.h"
#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IAudioController;
}

namespace ringfall::services {
class INetworkObjectCreator;
}

namespace ringfall::game {

class AvatarTransformPoints;
class IAvatarAnimationController;
class IAvatarCameraController;
class IAvatarController;
class IAvatarHittingController;
class IAvatarSkinController;
class ICharacterModel;
class ILockTargetController;
class IPlayer;

// Followed by a skin's name, the path of a player's template.
inline constexpr char kPlayerTemplateFolder[] = "Characters/Players/";

// Makes a player's scene object, and the controllers that are bound to views on it.
class IPlayerViewsFactory {
 public:
  virtual ~IPlayerViewsFactory() = default;

  // On every client of the room, or on this one only. Both throw for an unknown skin.
  virtual SceneObject& CreateLocalViewNetwork(const std::string& skinName) = 0;
  // Loads the template from the resources and does not touch the network object creator. As with
  // the networked one, the object still has no controllers when it is returned.
  virtual SceneObject& CreateLocalViewVessel(const std::string& skinName) = 0;

  // Shares the model with the controller, so the caller can go on using its own pointer to it.
  virtual std::shared_ptr<IAvatarController> CreateLocalAvatarController(
      std::shared_ptr<ICharacterModel> model, SceneObject& playerView) = 0;
  // The pair to the method above, for a player that another client controls. Choosing the wrong
  // one gives the object the wrong kind of view.
  virtual std::shared_ptr<IAvatarController> CreateRemoteAvatarController(
      std::shared_ptr<ICharacterModel> model, SceneObject& playerView) = 0;
  // Both put the camera's object at the point `CameraParent`, looking straight ahead.
  virtual std::shared_ptr<IAvatarCameraController> CreateAvatarFirstPersonCameraController(
      const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) = 0;
  // Takes the camera's own object, not the player's. The rig is added to the camera, which then
  // becomes a child of the avatar's point and moves with it.
  virtual std::shared_ptr<IAvatarCameraController> CreateAvatarThirdPersonCameraController(
      const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) = 0;
  virtual std::shared_ptr<IAvatarAnimationController> CreateAnimationController(
      IPlayer& player, SceneObject& playerView) = 0;
  // Hands the whole player to the controller, where the animation controller gets only its model.
  virtual std::shared_ptr<IAvatarHittingController> CreateHittingController(
      IPlayer& player, SceneObject& playerView) = 0;
  // Call it after the avatar and camera controllers have been put into the player's container, as
  // both are read from there straight away.
  virtual std::shared_ptr<ILockTargetController> CreateLockTargetController(
      IPlayer& player, SceneObject& playerView) = 0;
  // The object must already carry an `AvatarSkinView`, so a new player template needs one.
  virtual std::shared_ptr<IAvatarSkinController> CreateAvatarSkinController(
      IPlayer& player, SceneObject& playerView) = 0;
};

// Holds services and nothing about a particular player, so one factory can serve any number of
// them.
class PlayerViewsFactory final : public IPlayerViewsFactory {
 public:
  using Inject = Needs<services::INetworkObjectCreator, ICharactersStorage, core::IAudioController>;
  PlayerViewsFactory(std::shared_ptr<services::INetworkObjectCreator> networkObjectCreator,
                     Handle<ICharactersStorage> charactersStorage,
                     std::shared_ptr<core::IAudioController> audioController);

  SceneObject& CreateLocalViewNetwork(const std::string& skinName) override;
  SceneObject& CreateLocalViewVessel(const std::string& skinName) override;
  std::shared_ptr<IAvatarController> CreateLocalAvatarController(
      std::shared_ptr<ICharacterModel> model, SceneObject& playerView) override;
  std::shared_ptr<IAvatarController> CreateRemoteAvatarController(
      std::shared_ptr<ICharacterModel> model, SceneObject& playerView) override;
  std::shared_ptr<IAvatarCameraController> CreateAvatarFirstPersonCameraController(
      const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) override;
  std::shared_ptr<IAvatarCameraController> CreateAvatarThirdPersonCameraController(
      const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) override;
  std::shared_ptr<IAvatarAnimationController> CreateAnimationController(
      IPlayer& player, SceneObject& playerView) override;
  std::shared_ptr<IAvatarHittingController> CreateHittingController(
      IPlayer& player, SceneObject& playerView) override;
  std::shared_ptr<ILockTargetController> CreateLockTargetController(
      IPlayer& player, SceneObject& playerView) override;
  std::shared_ptr<IAvatarSkinController> CreateAvatarSkinController(
      IPlayer& player, SceneObject& playerView) override;

 private:
  // Used only for the networked scene object; the local one and the controllers do without it.
  std::shared_ptr<services::INetworkObjectCreator> _networkObjectCreator;
  // A handle where the other services are shared pointers. Only `CreateLockTargetController`
  // dereferences it.
  Handle<ICharactersStorage> _charactersStorage;
  // Given to the avatar controllers of local and remote players alike.
  std::shared_ptr<core::IAudioController> _audioController;
};

}  // namespace ringfall::game
