/*
 * Joins a bot's model, weapons, inventory, AI and avatar controllers into one character and takes
 * it through its life. Build enters it in the characters storage, Spawn and Die switch the body
 * between its living and dead state, and Destroy ends it for good. The avatar controllers are
 * looked up in the container on each use, and must be there before the bot spawns, dies or changes
 * between local and not.
 */
#include "game/bots/bot.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

Bot::Bot(int id, bool isLocal, std::shared_ptr<ICharacterModel> model,
         std::shared_ptr<IBotControllersContainer> botControllersContainer,
         std::shared_ptr<IWeaponsContainer> weaponsContainer,
         std::shared_ptr<IBotAiModel> botAiModel, std::shared_ptr<IInventory> inventory)
    : _id(id),
      _isLocal(isLocal),
      _model(std::move(model)),
      _aiModel(std::move(botAiModel)),
      _statistics(std::make_shared<game::StatisticContainer>()),
      _inventory(std::move(inventory)),
      _controllers(std::move(botControllersContainer)),
      _weapons(std::move(weaponsContainer)) {
  _weapons->SetOwner(this);
  _model->SetOwner(this);
  // Death starts in the model, and Die carries out what follows from it.
  _model->OnDie.Add(this, &Bot::Die);
}

bool Bot::IsInvulnerability() const {
  return AvatarHittingController()->IsInvulnerability();
}

const std::string& Bot::Nickname() const {
  return _model->Nickname();
}

Vec3 Bot::Position() const {
  return _model->Position();
}

std::shared_ptr<IAvatarHittingController> Bot::AvatarHittingController() const {
  return _controllers->AvatarHittingController();
}

std::shared_ptr<IAvatarAnimationController> Bot::AvatarAnimationController() const {
  return _controllers->AvatarAnimationController();
}

std::shared_ptr<IBot> Bot::Build(Handle<ICharactersStorage> charactersStorage) {
  _charactersStorage = std::move(charactersStorage);
  // Stored before OnBuilded is raised, so that its listeners can already find the bot there.
  _charactersStorage->AddCharacter(Shared(this));
  OnBuilded();
  return Shared(this);
}

void Bot::SetIsLocal(bool isLocal) {
  _isLocal = isLocal;
  AvatarHittingController()->SetActiveTakeDamage(isLocal);
  _controllers->AvatarController()->SetNavMeshAgentState(isLocal);
  // Raised last, so that listeners find damage and the agent already switched.
  OnChangeLocal(isLocal);
}

void Bot::Spawn() {
  // Listeners run before the body is shown and its collider is on.
  OnSpawn();
  const auto avatar = _controllers->AvatarController();
  // On a bot that is not local, the avatar controller stores this and leaves the body's agent
  // alone.
  avatar->SetNavMeshAgentState(true);
  avatar->SetCollisionState(true);
  avatar->SetVisible(true);
  AvatarAnimationController()->SetAnimationState(EAnimationType::Die, false);
  // An unarmed bot has no current weapon to call.
  if (_weapons->HasWeapon()) {
    _weapons->SetWeaponsVisibleState(true);
    _weapons->CurrentWeapon()->SetVisibleHands(false);
  }
  AvatarAnimationController()->OnWeaponChange();
}

void Bot::Die() {
  OnDie();
  const auto avatar = _controllers->AvatarController();
  // This also ends gravity and makes the body kinematic, so it does not fall through the ground
  // without its collider.
  avatar->SetCollisionState(false);
  avatar->SetNavMeshAgentState(false);
  AvatarAnimationController()->SetAnimationState(EAnimationType::Die, true);
  // Or the weapon would hang in the air above the body.
  _weapons->SetWeaponsVisibleState(false);
}

void Bot::Destroy() {
  // Marked before the work starts, so that a listener calling back in returns at once. Dispose has
  // a flag of its own, so a bot disposed of earlier still loses its object and its place in the
  // storage.
  if (std::exchange(_isDestroyed, true)) {
    return;
  }
  Dispose();
  _controllers->AvatarController()->Destroy();
  if (_charactersStorage) {
    _charactersStorage->RemoveCharacter(Shared(this));
  }
}

void Bot::Dispose() {
  if (std::exchange(_isDisposed, true)) {
    return;
  }
  // Raised while the bot's parts are still usable.
  OnDispose.RaiseOnce();
  // Taken off first, so that nothing the model does while it is disposed of can call Die.
  _model->OnDie.Remove(this, &Bot::Die);
  _model->Dispose();
  _statistics->Dispose();
  _weapons->Dispose();
  _aiModel->Dispose();
  // Null if the container was never filled.
  if (const auto hitting = AvatarHittingController()) {
    hitting->Dispose();
  }
  _inventory->Dispose();
  OnDie.Clear();
  OnSpawn.Clear();
  OnBuilded.Clear();
  OnChangeLocal.Clear();
}

void Bot::SetInvulnerability(float seconds) {
  AvatarHittingController()->SetInvulnerability(seconds);
  // The same time goes to both, so the blinking lasts as long as the protection.
  _controllers->AvatarController()->SetFlashing(seconds);
}

}  // namespace ringfall::game
