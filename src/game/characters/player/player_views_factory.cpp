/*
 * Creates a player's scene object, either through the network or from a local template, and fits
 * it with controllers. Nearly every controller is made in the same way: a view is put on the
 * object, the logic is constructed, and the two are bound before the logic is returned. The skin's
 * view is the exception, as it has to be on the object already. The lock target controller comes
 * after the avatar and camera controllers, because it takes both from the player's container.
 */
#include "game/characters/player/player_views_factory.h"

#include "game/bots/lock_target/lock_target_controller.h"
#include "game/characters/animation/avatar_animation_view.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/first_person_camera_view.h"
#include "game/characters/camera/third_person_camera_view.h"
#include "game/characters/hitting/hitting_controller_view.h"
#include "game/characters/movement/avatar_controller_view.h"
#include "game/characters/player/player.h"
#include "game/characters/skin/avatar_skin_view.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/template.h"
#include "kestrel/support/error.h"
#include "services/network/objects/object_creator.h"

namespace ringfall::game {
namespace {

// Where a player's object waits for its first spawn.
const Vec3 kStartPosition{0, 0, 1};

// `Logic` is named by the caller and `View` is deduced from the argument. The remaining arguments
// go to the logic's constructor. Binding happens here, so no caller receives a controller that
// lacks its view.
template <class Logic, class View, class... Args>
std::shared_ptr<Logic> CreateBoundTo(View& view, Args&&... args) {
  auto logic = std::make_shared<Logic>(std::forward<Args>(args)...);
  core::BinderExtension::Bind(logic, view);
  return logic;
}

// A rig takes the camera's rotation for level, whatever an intro flight has left it at.
template <class Rig>
std::shared_ptr<IAvatarCameraController> CreateRig(const AvatarTransformPoints& points,
                                                   SceneObject& camera) {
  // The local pose is relative to the parent, so the parent has to be set first. The rig is added
  // last, when the camera has already been levelled.
  camera.SetParent(&points.Point(ETransformPointKeys::CameraParent));
  camera.SetLocalPose({}, kNoRotation);
  return CreateBoundTo<AvatarCameraController>(camera.Add<Rig>());
}

}  // namespace

PlayerViewsFactory::PlayerViewsFactory(
    std::shared_ptr<services::INetworkObjectCreator> networkObjectCreator,
    Handle<ICharactersStorage> charactersStorage,
    std::shared_ptr<core::IAudioController> audioController)
    : _networkObjectCreator(std::move(networkObjectCreator)),
      _charactersStorage(std::move(charactersStorage)),
      _audioController(std::move(audioController)) {}

SceneObject& PlayerViewsFactory::CreateLocalViewNetwork(const std::string& skinName) {
  return _networkObjectCreator->Instantiate(kPlayerTemplateFolder + skinName, kStartPosition,
                                            kNoRotation, 0);
}

SceneObject& PlayerViewsFactory::CreateLocalViewVessel(const std::string& skinName) {
  // A skin called `Scout` gives `Characters/Players/Scout`. The name is appended as it is, so it
  // must match the template's name.
  const std::string path = kPlayerTemplateFolder + skinName;
  const auto recipe = Resources::Load<Template>(path);
  // Checked here so that the error names the path that failed, before the missing template is
  // used.
  if (!recipe) {
    throw Error("Error. No player template: {}", path);
  }
  return recipe->Instantiate(kStartPosition, kNoRotation);
}

std::shared_ptr<IAvatarController> PlayerViewsFactory::CreateLocalAvatarController(
    std::shared_ptr<ICharacterModel> model, SceneObject& playerView) {
  // The same `AvatarController` serves local and remote players. The view's type and the final
  // flag tell them apart, so they must be changed together.
  return CreateBoundTo<AvatarController>(playerView.Add<AvatarControllerLocalView>(),
                                         std::move(model), _audioController, true);
}

std::shared_ptr<IAvatarController> PlayerViewsFactory::CreateRemoteAvatarController(
    std::shared_ptr<ICharacterModel> model, SceneObject& playerView) {
  // The audio controller is copied, not moved, because the factory needs it again for the next
  // player.
  return CreateBoundTo<AvatarController>(playerView.Add<AvatarControllerRemoteView>(),
                                         std::move(model), _audioController, false);
}

std::shared_ptr<IAvatarCameraController>
PlayerViewsFactory::CreateAvatarFirstPersonCameraController(
    const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) {
  // Both camera modes use the same logic class, `AvatarCameraController`. Only the rig's type
  // differs, and with it the view that is added to the camera.
  return CreateRig<FirstPersonCameraView>(avatarTransformPoints, camera);
}

std::shared_ptr<IAvatarCameraController>
PlayerViewsFactory::CreateAvatarThirdPersonCameraController(
    const AvatarTransformPoints& avatarTransformPoints, SceneObject& camera) {
  return CreateRig<ThirdPersonCameraView>(avatarTransformPoints, camera);
}

std::shared_ptr<IAvatarAnimationController> PlayerViewsFactory::CreateAnimationController(
    IPlayer& player, SceneObject& playerView) {
  // The logic depends on the player's model alone, so the model must be there by now.
  return CreateBoundTo<AvatarAnimationController>(playerView.Add<AvatarAnimationView>(),
                                                  player.Model());
}

std::shared_ptr<IAvatarHittingController> PlayerViewsFactory::CreateHittingController(
    IPlayer& player, SceneObject& playerView) {
  return CreateBoundTo<AvatarHittingController>(playerView.Add<HittingControllerView>(), player);
}

std::shared_ptr<ILockTargetController> PlayerViewsFactory::CreateLockTargetController(
    IPlayer& player, SceneObject& playerView) {
  const auto avatars = player.AvatarsContainer();
  // These are the two that hear about a lock target. The list is filled once, at this moment: a
  // controller that is put into the container later does not get into it.
  std::vector<Handle<IHaveLockTarget>> receivers{avatars->AvatarController(),
                                                 avatars->AvatarCameraController()};
  // The storage is dereferenced here, so it must still exist when this method is called.
  return CreateBoundTo<LockTargetController>(playerView.Add<LockTargetView>(), player,
                                             std::move(receivers), *_charactersStorage);
}

std::shared_ptr<IAvatarSkinController> PlayerViewsFactory::CreateAvatarSkinController(
    IPlayer&, SceneObject& playerView) {
  // `Require` instead of `Add`: the skin's view belongs to the template and can't be created here
  // from nothing. The player isn't needed, and its parameter is there only to fit the interface.
  return CreateBoundTo<AvatarSkinController>(playerView.Require<AvatarSkinView>());
}

}  // namespace ringfall::game
