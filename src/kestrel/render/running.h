#pragma once

#include <algorithm>
#include <vector>

#include "kestrel/scene/service.h"

namespace kestrel {

// The current engine's running components of one kind, in the order they were enabled. Each adds
// itself in OnEnable and removes itself in OnDisable.
template <class T>
class Running final : public Service<Running<T>> {
 public:
  static const std::vector<T*>& All() { return Running::Current()._all; }
  static void Add(T* component) { Running::Current()._all.push_back(component); }
  static void Remove(T* component) { std::erase(Running::Current()._all, component); }

 private:
  std::vector<T*> _all;
};

}  // namespace kestrel
