/*
 * Ties a character's parts together and drives them through its life. Most questions are handed on
 * to the model, the network container or the avatars container, so the player keeps little state
 * of its own. Spawn and Die are each other's mirror, switching animation, collision and weapon
 * visibility before they raise their event. Dispose runs once, first leaving the storage, then
 * telling the listeners, then disposing the parts.
 */
#include "game/characters/player/player.h"

#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "services/network/objects/model_sync.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {

Player::Player(bool isLocal, std::shared_ptr<ICharacterModel> model,
               std::shared_ptr<services::INetworkContainer> networkContainer,
               std::shared_ptr<IAvatarsContainer> avatarsContainer,
               std::shared_ptr<IWeaponsContainer> weaponsContainer,
               std::shared_ptr<IInventory> inventory)
    : _isLocal(isLocal),
      _model(std::move(model)),
      _statistics(std::make_shared<game::StatisticContainer>()),
      _inventory(std::move(inventory)),
      _network(std::move(networkContainer)),
      _avatars(std::move(avatarsContainer)),
      _weapons(std::move(weaponsContainer)) {
  // The weapons and the model get a plain pointer back to this player, which already holds them by
  // shared pointers.
  _weapons->SetOwner(this);
  _model->SetOwner(this);
  // Aiming slows the player: the factor goes from 1 to 0.7 as aiming starts and back to 1 as it
  // ends.
  _weapons->OnChangeAimState.Add(this, [this](bool isAiming) {
    _model->SetMoveSpeedFactor(isAiming ? AimingMoveSpeedFactor : DefaultMoveSpeedFactor);
  });
}

int Player::NetworkdId() const {
  return _network->NetworkdId();
}

bool Player::IsInvulnerability() const {
  return AvatarHittingController()->IsInvulnerability();
}

const std::string& Player::Nickname() const {
  return _model->Nickname();
}

Vec3 Player::Position() const {
  return _model->Position();
}

std::shared_ptr<IAvatarHittingController> Player::AvatarHittingController() const {
  return _avatars->AvatarHittingController();
}

std::shared_ptr<IAvatarAnimationController> Player::AvatarAnimationController() const {
  return _avatars->AvatarAnimationController();
}

std::shared_ptr<IPlayer> Player::Build(Handle<ICharactersStorage> charactersStorage) {
  _charactersStorage = std::move(charactersStorage);
  _charactersStorage->AddCharacter(Shared(this));
  return Shared(this);
}

void Player::Spawn() {
  // The camera controller may be missing, so its field of view is reset only where there is one.
  if (const auto camera = _avatars->AvatarCameraController()) {
    camera->SetFovState(ECameraFovState::Normal);
  }
  AvatarAnimationController()->SetAnimationState(EAnimationType::Die, false);
  _avatars->AvatarController()->SetCollisionState(true);
  _avatars->AvatarController()->SetVisible(true);
  _weapons->SetWeaponsVisibleState(true);
  // Raised after the avatar has its collision and visibility back, so that listeners meet a player
  // who is already in the world.
  OnSpawn();
  // The hands could not find a weapon that was taken up while it was hidden.
  AvatarAnimationController()->OnWeaponChange();
}

void Player::Die() {
  // Hit points go to 0 here whatever they were, so a death replayed from the network holds even if
  // the last sample still showed some left. The avatar itself is not hidden, only the weapons, so
  // the death animation can be seen.
  _model->SetHp(0);
  AvatarAnimationController()->SetAnimationState(EAnimationType::Die, true);
  _avatars->AvatarController()->SetCollisionState(false);
  _weapons->SetWeaponsVisibleState(false);
  OnDie();
}

void Player::Dispose() {
  // The flag is set before any work, so a second call returns at once, even one made by a listener
  // during the first.
  if (std::exchange(_isDisposed, true)) {
    return;
  }
  // Empty if Build never ran, in which case there is nothing to leave.
  if (_charactersStorage) {
    _charactersStorage->RemoveCharacter(Shared(this));
  }
  // Listeners are told while the parts are still undisposed, because some of them work on those
  // parts: the builder takes its controllers off the updates here.
  OnDispose.RaiseOnce();
  OnSpawn.Clear();
  OnDie.Clear();
  DisposeParts();
}

// Only the others see a player blink.
void Player::SetInvulnerability(float seconds) {
  AvatarHittingController()->SetInvulnerability(seconds);
  // Ending the protection early passes 0 seconds through here too, to both controllers.
  if (!_isLocal) {
    _avatars->AvatarController()->SetFlashing(seconds);
  }
}

void Player::DisposeParts() {
  const std::initializer_list<IDisposable*> parts = {_model.get(),
                                                     _statistics.get(),
                                                     _weapons.get(),
                                                     _network->NetworkModelSync().Get(),
                                                     _avatars->AvatarHittingController().get(),
                                                     _avatars->AvatarController().get(),
                                                     _inventory.get()};
  for (IDisposable* part : parts) {
    // A part that is missing is skipped, so a player built only in part can be disposed as well.
    if (part != nullptr) {
      part->Dispose();
    }
  }
}

}  // namespace ringfall::game
