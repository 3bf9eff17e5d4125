#pragma once

#include "kestrel/scene/scenes.h"
#include "kestrel/support/log.h"

namespace ringfall::core {

// Base of a component that exists once in the loaded scene and is found on first use.
template <class T>
class Singleton : public Component {
 public:
  // Logs an error and gives null when the scene has none.
  static T* Instance() {
    T* instance = FindInstance();
    if (instance == nullptr) {
      Log::Error("An instance of {} is needed in the scene, but there is none.", TypeName<T>());
    }
    return instance;
  }

 protected:
  static T* FindInstance() {
    Handle<T>& instance = Cache::Current().Instance;
    if (!instance) {
      instance = Scenes::Current().FindFirst<T>();
    }
    return instance.Get();
  }

 private:
  struct Cache final : Service<Cache> {
    Handle<T> Instance;
  };
};

}  // namespace ringfall::core
