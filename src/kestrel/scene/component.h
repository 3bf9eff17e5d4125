#pragma once

#include "kestrel/scene/routine.h"
#include "kestrel/support/handle.h"

namespace kestrel {

class SceneObject;

// Behaviour or data on a scene object, which owns it. Made by SceneObject::Add.
class Component : public Listener {
 public:
  // Not available in a constructor: use Wake.
  SceneObject& Object() const { return *_object; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Awake, enabled, and on an object that is active in the hierarchy.
  bool IsRunning() const { return _isRunning; }
  // Removes this component at the end of the frame.
  void Destroy();

  // The first step runs at once. Routines stop when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Once, active or not: when added, or, inside a scene or template builder, when that has finished
  // and has filled in the references.
  virtual void Wake() {}
  // Whenever IsRunning changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first of the three per-frame calls.
  virtual void Start() {}
  // While running, in the order in which components woke.
  virtual void FixedStep(float /*deltaTime*/) {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void LateUpdate(float /*deltaTime*/) {}
  // While running.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}
  // After OnDisable. Everything destroyed with it can still be reached.
  virtual void OnDestroy() {}
  // The object or one of its ancestors has moved to another parent or among its siblings.
  virtual void OnHierarchyChanged() {}

 private:
  friend class SceneObject;
  friend class Scenes;

  // The calls that a component's class overrides; it is left out of the others' lists.
  struct Hooks {
    bool Start, FixedStep, Update, LateUpdate;
  };

  template <class T>
  static constexpr Hooks HooksOf() {
    using Plain = void (Component::*)();
    using Timed = void (Component::*)(float);
    // A private override fails the test too, as it should.
    return {!requires {requires std::is_same_v<decltype(&T::Start), Plain>;
  }
  , !requires { requires std::is_same_v<decltype(&T::FixedStep), Timed>; }
  , !requires { requires std::is_same_v<decltype(&T::Update), Timed>; }
  , !requires { requires std::is_same_v<decltype(&T::LateUpdate), Timed>; }
};
}  // namespace kestrel

void RefreshRunning();
void Retire();

SceneObject* _object = nullptr;
Hooks _hooks{};
bool _isEnabled = true;
bool _isAwake = false;
bool _isRunning = false;
bool _isStartPending = false;
bool _isRetired = false;
bool _hasHostedRoutines = false;
}
;

}  // namespace kestrel
