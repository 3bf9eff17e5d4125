#pragma once

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"

namespace kestrel {

class Canvas;

// The topmost object of the canvas that catches a touch at this screen position, or null.
SceneObject* FindHit(const Canvas& canvas, Vec2 position);

// Where on the screen this fraction of the object's rectangle is seen.
Vec2 ScreenPointOf(const SceneObject& object, Vec2 fraction);
// Whether a touch stops at this very object.
bool CatchesTouches(const SceneObject& object);
// Whether the object is active on a canvas and no group lets touches pass through it.
bool IsOpenToTouches(const SceneObject& object);

// The object's first running component that is a T, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (T* found = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) {
      return found;
    }
  }
  return nullptr;
}

// Calls a method of each running listener of the object, if that still exists.
template <class Interface, class Parameter, class Argument>
void Tell(const Handle<SceneObject>& object, void (Interface::*method)(Parameter),
          const Argument& argument) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (auto* listener = component.IsRunning() ? dynamic_cast<Interface*>(&component) : nullptr) {
      Guarded([&] { (listener->*method)(argument); });
    }
  }
}

}  // namespace kestrel
