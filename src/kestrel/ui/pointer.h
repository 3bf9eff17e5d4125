#pragma once

#include "kestrel/support/math.h"

namespace kestrel {

// Positions are screen pixels from the lower left corner.
struct PointerEvent {
  int FingerId = 0;
  Vec2 Position{};
  // Since the previous event of this finger.
  Vec2 Delta{};
  Vec2 PressPosition{};
};

// A component that implements one of these makes its object's rectangle catch touches. A touch goes
// to the object it lands on, or else to the nearest ancestor that listens.

class IPressListener {
 public:
  virtual ~IPressListener() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Follows every OnPointerDown, wherever the finger has gone, while the component is running.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

// A drag that an ancestor takes, such as a list's, ends the press without a click.
class IDragListener {
 public:
  virtual ~IDragListener() = default;

  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
  // The mouse wheel turned over the object.
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace kestrel
