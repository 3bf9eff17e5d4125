#pragma once

#include <map>

#include "kestrel/input/input.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/pointer.h"

namespace kestrel {

class Ui;

// Turns each finger, on its own, into presses, clicks and drags of the objects under it.
class PointerRouter {
 public:
  explicit PointerRouter(Ui& ui) : _ui(ui) {}

  void Route(const Input& input);
  const SceneObject* Hovered() const { return _hovered.Get(); }

 private:
  struct Grip {
    PointerEvent Event;
    Handle<SceneObject> Pressed;
    Handle<SceneObject> Dragged;
    bool IsDragging = false;
  };

  void Begin(const Touch& touch);
  void Move(Grip& grip, Vec2 position) const;
  void End(const Grip& grip, bool mayClick) const;
  void FollowMouse(const Input& input);

  Ui& _ui;
  std::map<int, Grip> _grips;
  Handle<SceneObject> _hovered;
};

}  // namespace kestrel
