/*
 * Keeps one pooled figure for each skin in a map by name, and shows one of them at a time.
 * AddPlayerModel spawns a figure, hides it and ties its animation controller to a view;
 * SelectModel then shows the chosen one, arms it and passes it to the input controller. Initialize
 * has to come first, because each new figure is hung under the parent it sets.
 */
#include "shop/showcase/lobby_avatar.h"

#include "core/pool/pool_wrapper.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/inventory/animator/weapon_points.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/random.h"
#include "shop/showcase/avatar_animation_view.h"
#include "shop/showcase/avatar_input.h"

namespace ringfall::shop {
namespace {

struct ShowcaseWeapon {
  const char* TemplateName;
  float CooldownSeconds;
};

constexpr ShowcaseWeapon kShowcaseWeapons[] = {
    {"M249", 0.1f}, {"SCARb", 0.15f}, {"MGLMK1S", 0.6f}, {"M82A1", 0.8f}, {"BenelliM4", 0.6f},
};

}  // namespace

void LobbyAvatarController::AddPlayerModel(std::shared_ptr<ShopSkinData> skinData) {
  SceneObject& model = *Handle(_poolWrapper->Spawn(skinData->Name, {}, nullptr));
  model.SetActive(false);
  const auto animation = std::make_shared<LobbyAvatarAnimationController>();
  core::BinderExtension::Bind(animation, model.Add<LobbyAvatarAnimationView>());
  _skinModelData[skinData->Name] = {
      .AnimationController = animation,
      .AvatarTransformPoins = model.Require<game::AvatarTransformPoints>(),
      .ModelObject = model};
  AttachSkinModel(model);
}

void LobbyAvatarController::SelectModel(const std::string& skinName) {
  // This runs before the name is checked, so an unknown name leaves every model hidden when the
  // error is thrown.
  for (const auto& [name, model] : _skinModelData) {
    model.ModelObject->SetActive(name == skinName);
  }
  const auto found = _skinModelData.find(skinName);
  if (found == _skinModelData.end()) {
    throw Error("Error. No skin data for model {}.", skinName);
  }
  SkinModelData& model = found->second;
  // The weapon comes first: the input controller demands a model that holds one, and the animation
  // controller is told of a change that has already happened.
  GiveRandomWeapon(model);
  model.AnimationController->OnWeaponChange();
  _playerSkinRotator->SetCurrentSkinModelData(model);
}

void LobbyAvatarController::AttachSkinModel(SceneObject& model) const {
  model.SetParent(&*_skinModelParent);
  model.SetLocalScale(Vec3(1));
  model.SetLocalPose(kModelPlace, kNoRotation);
}

void LobbyAvatarController::GiveRandomWeapon(SkinModelData& model) const {
  const ShowcaseWeapon& choice = Random::Current().Pick(kShowcaseWeapons);
  SceneObject* weapon = _poolWrapper->Spawn(choice.TemplateName, {}, nullptr);
  // Checked before the old weapon is given back, so a failed spawn leaves the model armed as it
  // was. It also means that drawing the same weapon twice running needs a second instance while
  // the first is still out.
  if (weapon == nullptr) {
    throw Error("Error. Vessel for weapon model {} is null.", choice.TemplateName);
  }
  if (model.WeaponObject) {
    _poolWrapper->Despawn(*model.WeaponObject);
  }
  model.WeaponObject = weapon;
  model.WeaponCooldown = choice.CooldownSeconds;
  weapon->SetParent(
      &model.AvatarTransformPoins->Point(game::ETransformPointKeys::ThirdPersonWeaponPivot));
  // A zero pose puts the weapon exactly on the pivot, whatever pose it had before.
  weapon->SetLocalPose({}, kNoRotation);
  weapon->Require<game::WeaponPoints>().GetHands().SetActive(false);
}

}  // namespace ringfall::shop
