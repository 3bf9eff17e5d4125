#pragma once

#include "kestrel/support/handle.h"

namespace ringfall::game {

class ILockTarget;

class IHaveLockTarget {
 public:
  virtual ~IHaveLockTarget() = default;

  // An empty handle releases the lock.
  virtual void SetLockTarget(Handle<ILockTarget> lockTarget) = 0;
};

}  // namespace ringfall::game
