#pragma once

#include <vector>

#include "core/lbv/view.h"
#include "game/bots/lock_target/lock_target.h"

namespace ringfall::game {

class ICharactersStorage;

// The pair has no messages.
KESTREL_ENUM(ELockTargetLogicUnit, None);

// A player's side of target locks. Players aim by hand, so it never picks a target itself.
class ILockTargetController : public core::ILogic<ELockTargetLogicUnit>, public core::IUpdatable {};

// Releases whatever lock its receivers hold when the owner leaves the scene.
class LockTargetController final : public ILockTargetController, public Listener {
 public:
  LockTargetController(Handle<ICharacter> owner,
                       std::vector<Handle<IHaveLockTarget>> haveLockTargets,
                       ICharactersStorage& charactersStorage);

  void BinderInitialize(core::BinderRef<ELockTargetLogicUnit>) override {}
  void CustomUpdate(float) override {}

 private:
  void OnRemoveCharacter(const std::shared_ptr<ICharacter>& character);

  Handle<ICharacter> _owner;
  std::vector<Handle<IHaveLockTarget>> _haveLockTargets;
};

class LockTargetView final : public core::View<ELockTargetLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ELockTargetLogicUnit> binder) override { _binder = binder; }
};

}  // namespace ringfall::game
