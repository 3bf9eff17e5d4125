/*
 * Builds a separate player to stand behind the results and fires its weapon when the button is
 * pressed. Until it is shown it only listens for weapon changes, so that the last name is known by
 * then. Show goes offline, builds the player, arms it and moves the main camera to a random
 * viewpoint. The player must exist before the weapon, which is created for it and hung on its
 * avatar. Closing disposes of the player first and then tells the view.
 */
#include "game/modes/results/results_person_controller.h"

#include "core/pool/pools_manager.h"
#include "core/profile/shared_data.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller_view.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_builder.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/animator/shot_flash.h"
#include "game/inventory/animator/weapon_points.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/modes/spawn_points/walking_camera_points.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/render/camera.h"
#include "services/network/network_client.h"

namespace ringfall::game {
namespace {

constexpr int kFullHp = 100;
// How many forward vectors ahead of the figure its look point lies.
constexpr float kLookDistance = 100;

}  // namespace

BattleResultsPersonController::BattleResultsPersonController(
    std::shared_ptr<IPlayerViewsFactory> viewsFactory, std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<IPlayerBuilder> playerBuilder,
    std::shared_ptr<IInventoryItemFactory> itemFactory,
    std::shared_ptr<ISpawnPointProviderWalkingCamera> viewpoints)
    : _viewsFactory(std::move(viewsFactory)),
      _sharedData(std::move(sharedData)),
      _playerBuilder(std::move(playerBuilder)),
      _itemFactory(std::move(itemFactory)),
      _viewpoints(std::move(viewpoints)) {}

// An empty name is stored as DefaultWeaponName, so a change of weapon never leaves
// _currentWeaponName empty. The player itself is not kept; only its weapons container gets a
// listener.
void BattleResultsPersonController::Initialize(std::shared_ptr<IPlayer> player) {
  player->WeaponsContainer()->OnChangeCurrentWeapon.Add(this, [this](const std::string& name) {
    _currentWeaponName = name.empty() ? DefaultWeaponName : name;
  });
}

void BattleResultsPersonController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::ShotButtonPress, this,
                             &BattleResultsPersonController::Fire);
}

void BattleResultsPersonController::Show() {
  if (_isShow) {
    return;
  }
  services::NetworkClient::GoOffline();
  CreatePlayer();
  CreateWeapon();
  const auto viewpoint = _viewpoints->GetRandomAirplaneSpawnPoint();
  Camera::Main().Object().SetPose(viewpoint.Position, viewpoint.Rotation);
  // Set last, so an exception in an earlier step leaves Show free to run again.
  _isShow = true;
}

void BattleResultsPersonController::Close() {
  Dispose();
  _binder->InvokeEvent(LogicUnit::Close);
}

// Taking the pointer out first makes a second call do nothing, and Fire then finds no player and
// returns.
void BattleResultsPersonController::Dispose() {
  if (const auto player = std::exchange(_player, nullptr)) {
    player->Dispose();
  }
}

void BattleResultsPersonController::CreatePlayer() {
  SceneObject& view = _viewsFactory->CreateLocalViewVessel(_sharedData->SkinName);
  _player = _playerBuilder->BuildLocalPlayer(_sharedData->PlayerNickname, view);
  // Gravity and the avatar's controller view are switched off so that the figure stays where the
  // view puts it.
  view.Require<PhysicsBody>().SetGravity(false);
  view.Require<AvatarControllerLocalView>().SetEnabled(false);
  _binder->InvokeEvent(LogicUnit::Show, Handle(&view));

  const auto model = _player->Model();
  // The position is read after the Show unit, in whose handler the view moves the vessel to its
  // place.
  model->SetPosition(view.Position(), true);
  model->SetHp(kFullHp);
  model->SetLookPoint(view.Position() + view.Forward() * kLookDistance);
}

void BattleResultsPersonController::CreateWeapon() {
  const auto weapon = _itemFactory->CreateWeapon(_player, _currentWeaponName);
  const SceneObject& model = SpawnWeaponModel();
  // A model may lack an animator or a flash holder, so Fire tests both handles before use.
  _currentWeaponAnimator = model.GetInChildren<Animator>();
  _currentWeaponShotFlashHolder = model.GetInChildren<ShotFlashHolder>();
  _player->Inventory()->Weapons()->Push(weapon);
  _player->AvatarAnimationController()->OnWeaponChange();
}

SceneObject& BattleResultsPersonController::SpawnWeaponModel() {
  SceneObject& model = *Handle(core::PoolsManager::Spawn(_currentWeaponName, {}, kNoRotation));
  model.SetParent(
      &_player->AvatarTransformPoints()->Point(ETransformPointKeys::ThirdPersonWeaponPivot));
  // The model was spawned before it had this parent, so its pose is set again, now relative to the
  // pivot.
  model.SetLocalPose({}, kNoRotation);
  model.Require<WeaponPoints>().GetHands().SetActive(false);
  model.SetLayerWithDescendants(LayerNamed(LayerNameForCamera));
  return model;
}

void BattleResultsPersonController::Fire() {
  if (!_player) {
    return;
  }
  // Fists have no shot or flash: the avatar plays its punch and the weapon's animator is left
  // alone.
  if (_currentWeaponName == DefaultWeaponName) {
    _player->AvatarAnimationController()->PlayAnimation(EAnimationType::FistAttack);
    return;
  }
  if (_currentWeaponAnimator) {
    _currentWeaponAnimator->Play(ShotAnimationName);
  }
  if (_currentWeaponShotFlashHolder) {
    _currentWeaponShotFlashHolder->ShotFlashStart();
  }
}

}  // namespace ringfall::game
