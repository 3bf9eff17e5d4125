/*
 * Fills a player's container with controllers that the views factory makes. Local and remote
 * builds share one path and differ in the kind of avatar controller and in whether hits do damage;
 * the local build then also sets the main camera's far clip from the config. The camera and
 * parachute slots are left alone.
 */
#include "game/characters/avatar/avatars_container_builder.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_views_factory.h"
#include "kestrel/render/camera.h"

namespace ringfall::game {

AvatarsContainerBuilder::AvatarsContainerBuilder(std::shared_ptr<IPlayerViewsFactory> viewsFactory,
                                                 std::shared_ptr<core::IMainConfig> config)
    : _viewsFactory(std::move(viewsFactory)), _config(std::move(config)) {}

void AvatarsContainerBuilder::BuildLocalAvatarsContainer(IPlayer& owner, SceneObject& ownerView) {
  Build(owner, ownerView, true);
  Camera::Main().SetFarClip(_config->GetFloatValue(core::EConfigProperty::CameraGameFar));
}

void AvatarsContainerBuilder::BuildRemoteAvatarsContainer(IPlayer& owner, SceneObject& ownerView) {
  Build(owner, ownerView, false);
}

void AvatarsContainerBuilder::Build(IPlayer& owner, SceneObject& ownerView, bool isLocal) {
  // The player brings its own container, and building again replaces the four controllers set
  // here.
  const auto avatars = owner.AvatarsContainer();
  avatars->SetHittingController(_viewsFactory->CreateHittingController(owner, ownerView));
  avatars->SetAvatarController(
      isLocal ? _viewsFactory->CreateLocalAvatarController(owner.Model(), ownerView)
              : _viewsFactory->CreateRemoteAvatarController(owner.Model(), ownerView));
  avatars->SetAvatarAnimationController(_viewsFactory->CreateAnimationController(owner, ownerView));
  avatars->SetAvatarSkinController(_viewsFactory->CreateAvatarSkinController(owner, ownerView));
  // Reads the slot filled above, so it has to come after it. The flag also reaches the hitting
  // view as SetJudgesShots, at once or when its binder arrives.
  avatars->AvatarHittingController()->SetActiveTakeDamage(isLocal);
}

}  // namespace ringfall::game
