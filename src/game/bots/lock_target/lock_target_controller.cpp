/*
 * Releases the locks of its receivers when their owner leaves the characters storage, which it
 * learns from the storage's removal event.
 */
#include "game/bots/lock_target/lock_target_controller.h"

#include "game/characters/registry/characters_storage.h"

namespace ringfall::game {

LockTargetController::LockTargetController(Handle<ICharacter> owner,
                                           std::vector<Handle<IHaveLockTarget>> haveLockTargets,
                                           ICharactersStorage& charactersStorage)
    : _owner(std::move(owner)), _haveLockTargets(std::move(haveLockTargets)) {
  // The storage is needed only for this subscription and is not kept.
  charactersStorage.OnRemoveCharacter.Add(this, &LockTargetController::OnRemoveCharacter);
}

void LockTargetController::OnRemoveCharacter(const std::shared_ptr<ICharacter>& character) {
  for (const auto& receiver : _haveLockTargets) {
    // Receivers are held by handle and may be gone already, so each is checked before the call.
    if (receiver && character.get() == _owner.Get()) {
      receiver->SetLockTarget(nullptr);
    }
  }
}

}  // namespace ringfall::game
