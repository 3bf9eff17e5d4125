/*
 * Lets game code ask for a camera shake without knowing the camera: the request goes through the
 * binder to the listening view, so the binder must be set first.
 */
#pragma once

#include "core/lbv/binder.h"

namespace ringfall::game {

KESTREL_ENUM(ECameraShakerLogicUnit, Shake);

class ICameraShaker : public core::ILogic<ECameraShakerLogicUnit> {
 public:
  // In seconds.
  virtual void Shake(float duration) = 0;
};

class CameraShaker final : public ICameraShaker {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  // The duration travels as a float, and the listener's parameter has to match.
  void Shake(float duration) override { _binder->InvokeEvent(LogicUnit::Shake, duration); }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
