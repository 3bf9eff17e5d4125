#pragma once

#include <memory>

#include "kestrel/support/handle.h"

namespace kestrel {

// The moments of a frame at which services work, in order.
enum class EFramePhase {
  // Also while the game is in the background; the only phase that runs then.
  Poll,
  Input,
  // Once for every fixed step, after the components' FixedStep.
  Physics,
  // Once, after the frame's fixed steps. The components' Update and the routines follow.
  AfterPhysics,
  Navigation,
  // The components' LateUpdate, and the destruction of objects, follow.
  Animation,
  Audio,
  Draw,
};

class IService : public Listener {
 public:
  virtual void OnPhase(EFramePhase /*phase*/, float /*deltaTime*/) {}
  // The old scene's objects are gone and the next scene is about to be built.
  virtual void OnSceneUnloaded() {}
  virtual void OnPause(bool /*isPaused*/) {}
};

namespace detail {
IService* FindService(TypeKey type);
IService& AddService(TypeKey type, std::unique_ptr<IService> service);
}  // namespace detail

// Base of what exists once per engine: `class Physics : public Service<Physics>`. A service is
// created on first use, outlives every scene object, and is freed in reverse order of creation.
template <class T>
class Service : public IService {
 public:
  static T& Current() {
    if (T* service = Find()) {
      return *service;
    }
    if constexpr (std::is_default_constructible_v<T>) {
      return Install();
    } else {
      detail::ThrowMissing(TypeName<T>());
    }
  }

  // Null when nothing has used the service yet.
  static T* Find() { return static_cast<T*>(detail::FindService(kTypeKey<T>)); }

  // Creates the service with arguments; throws when it exists already.
  template <class... Args>
  static T& Install(Args&&... args) {
    return static_cast<T&>(
        detail::AddService(kTypeKey<T>, std::make_unique<T>(std::forward<Args>(args)...)));
  }
};

}  // namespace kestrel
