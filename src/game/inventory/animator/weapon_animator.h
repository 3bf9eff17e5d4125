#pragma once

#include "core/lbv/binder.h"

namespace ringfall::game {

KESTREL_ENUM(EWeaponAnimatorLogicUnit, Jump, Reload, Shot, SetAiming, ResetTriggers, Rebind,
             SetActive);

// Plays a weapon model's motions. A hidden or switched-off model queues none.
class IWeaponAnimatorController : public core::ILogic<EWeaponAnimatorLogicUnit> {
 public:
  virtual void Shot() = 0;
  virtual void Jump() = 0;
  virtual void Reload() = 0;
  virtual void SetAimingState(bool state) = 0;
  virtual void ResetTriggers() = 0;
  // Back to the rest pose, and to the start of the draw.
  virtual void Rebind() = 0;
  virtual void SetActive(bool state) = 0;
};

class WeaponAnimatorController final : public IWeaponAnimatorController {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }

  void Shot() override { _binder->InvokeEvent(LogicUnit::Shot); }
  void Jump() override { _binder->InvokeEvent(LogicUnit::Jump); }
  void Reload() override { _binder->InvokeEvent(LogicUnit::Reload); }
  void SetAimingState(bool state) override { _binder->InvokeEvent(LogicUnit::SetAiming, state); }
  void ResetTriggers() override { _binder->InvokeEvent(LogicUnit::ResetTriggers); }
  void Rebind() override { _binder->InvokeEvent(LogicUnit::Rebind); }
  void SetActive(bool state) override { _binder->InvokeEvent(LogicUnit::SetActive, state); }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
