#pragma once

#include "core/lbv/binder.h"

namespace ringfall::game {

KESTREL_ENUM(EDeathAreaLogicUnit, Show, SetSize, GetPositionFromLogic, SetPositionFromView,
             SetPosition, Hide);

// Survival's shrinking safe zone: a circle on the ground. Every match has one; only Survival runs
// it.
class IDeathAreaController : public core::ILogic<EDeathAreaLogicUnit>, public virtual IDisposable {
 public:
  // From the first shrink on.
  virtual bool IsShow() const = 0;
  // In metres; 0 until it runs.
  virtual float Diameter() const = 0;
  virtual Vec3 Position() const = 0;

  // The zone starts where its view stands.
  virtual void Initialize(float startSize) = 0;
  virtual void Run() = 0;
  // Height is ignored, and the circle itself is outside.
  virtual bool CheckPointInRadius(const Vec3& point) const = 0;

  Event<bool> OnChangeShow;
};

}  // namespace ringfall::game
