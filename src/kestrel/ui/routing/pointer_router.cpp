/*
 * Follows each finger from touch to lift through a grip, which remembers the object pressed and
 * the one that may be dragged. Begin finds both, Move turns travel into a drag, and End sends the
 * closing calls. The mouse is followed separately, for hovering and the wheel.
 */
#include "kestrel/ui/routing/pointer_router.h"

#include "kestrel/ui/canvas.h"
#include "kestrel/ui/routing/hit_test.h"
#include "kestrel/ui/text_field.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

// How far a finger may wander, in canvas units, and still tap what it pressed.
constexpr float kDragThreshold = 10;

template <class Interface>
SceneObject* NearestListening(SceneObject* object) {
  while (object && !FindRunning<Interface>(*object)) {
    object = object->Parent();
  }
  return object;
}

}  // namespace

void PointerRouter::Route(const Input& input) {
  for (const Touch& touch : input.Touches()) {
    // A touch that begins while input is off gets no grip, so its later phases are ignored even if
    // input comes back.
    if (touch.Phase == ETouchPhase::Began && _ui.IsInputEnabled()) {
      Begin(touch);
    } else if (const auto grip = _grips.find(touch.FingerId); grip != _grips.end()) {
      // Moving first gives the closing calls the finger's last position.
      Move(grip->second, touch.Position);
      if (touch.IsOver() || !_ui.IsInputEnabled()) {
        // The grip leaves the map before its listeners are told, and lives until End returns.
        End(_grips.extract(grip).mapped(),
            touch.Phase == ETouchPhase::Ended && _ui.IsInputEnabled());
      }
    }
  }
  FollowMouse(input);
}

void PointerRouter::Begin(const Touch& touch) {
  SceneObject* hit = _ui.HitTest(touch.Position);
  // The two searches are separate: a button inside a list can be the pressed object while the list
  // is the dragged one.
  const Grip& grip = _grips[touch.FingerId] = {.Event = {.FingerId = touch.FingerId,
                                                         .Position = touch.Position,
                                                         .PressPosition = touch.Position},
                                               .Pressed = NearestListening<IPressListener>(hit),
                                               .Dragged = NearestListening<IDragListener>(hit)};
  // Focus goes before the press is told, so a listener that takes focus in OnPointerDown keeps it.
  if (_ui.Focused() && &_ui.Focused()->Object() != grip.Pressed.Get()) {
    _ui.SetFocus(nullptr);
  }
  Tell(grip.Pressed, &IPressListener::OnPointerDown, grip.Event);
}

void PointerRouter::Move(Grip& grip, Vec2 position) const {
  PointerEvent& event = grip.Event;
  event.Delta = position - std::exchange(event.Position, position);
  if (!grip.Dragged || event.Delta == Vec2(0)) {
    return;
  }
  if (!grip.IsDragging) {
    const bool isOwnDrag = grip.Pressed == grip.Dragged;
    const float travel = Distance(event.PressPosition, position);
    // An object that listens for both presses and drags starts at the first movement. Otherwise
    // travel counts from the press, in pixels: at a screen scale of 2 it must reach 20.
    if (!isOwnDrag && travel < kDragThreshold * Canvas::ScreenScale()) {
      return;
    }
    if (!isOwnDrag) {
      // Emptying the handle here means that End sends no second up and no click.
      Tell(std::exchange(grip.Pressed, {}), &IPressListener::OnPointerUp, event);
    }
    grip.IsDragging = true;
    // A gesture begins where the finger came down, however far its first step has taken it.
    Tell(grip.Dragged, &IDragListener::OnDragBegin,
         PointerEvent{event.FingerId, event.PressPosition, {}, event.PressPosition});
  }
  Tell(grip.Dragged, &IDragListener::OnDrag, event);
}

void PointerRouter::End(const Grip& grip, bool mayClick) const {
  Tell(grip.Pressed, &IPressListener::OnPointerUp, grip.Event);
  // Comparing listeners rather than hits lets a finger lift over a child of the pressed object and
  // still click.
  if (mayClick &&
      NearestListening<IPressListener>(_ui.HitTest(grip.Event.Position)) == grip.Pressed.Get()) {
    Tell(grip.Pressed, &IPressListener::OnPointerClick, grip.Event);
  }
  if (grip.IsDragging) {
    Tell(grip.Dragged, &IDragListener::OnDragEnd, grip.Event);
  }
}

void PointerRouter::FollowMouse(const Input& input) {
  const std::optional<Vec2> position = input.HoverPosition();
  SceneObject* hit = position && _ui.IsInputEnabled() ? _ui.HitTest(*position) : nullptr;
  _hovered = NearestListening<IPressListener>(hit);
  if (input.WheelDelta() != 0) {
    Tell(NearestListening<IDragListener>(hit), &IDragListener::OnWheel, input.WheelDelta());
  }
}

}  // namespace kestrel
