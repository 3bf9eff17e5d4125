#pragma once

#include "kestrel/support/type_name.h"

namespace kestrel {

// Inherit this virtually, so that one class can implement several disposable interfaces.
class IDisposable {
 public:
  virtual ~IDisposable() = default;

  // Lets go of listeners and scene objects. Never frees the object, and may run twice.
  virtual void Dispose() = 0;
};

}  // namespace kestrel
