/*
 * Lets keys press controls by sending the same listener calls as a finger. Each Route first ends
 * holds that are over, then offers a new key press to the shortcuts in the order they were added.
 */
#include "kestrel/ui/routing/key_shortcuts.h"

#include "kestrel/ui/routing/hit_test.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

constexpr int kNoFinger = -1;

}  // namespace

void KeyShortcuts::Add(EKey key, Control& control) {
  _shortcuts.push_back({key, control});
}

// By index, because a click may build controls that add shortcuts.
void KeyShortcuts::Route(Input& input) {
  std::erase_if(_shortcuts, [](const Shortcut& shortcut) { return !shortcut.Target; });
  for (size_t i = 0; i < _shortcuts.size(); ++i) {
    // A fresh press of a key still held ends the old hold first, so each down gets its up before
    // the next down.
    if (_shortcuts[i].Press && (!input.IsHeld(_shortcuts[i].Key) || !Reach(_shortcuts[i]) ||
                                input.WentDown(_shortcuts[i].Key))) {
      Release(i);
    }
    if (input.WentDown(_shortcuts[i].Key)) {
      Press(i, input);
    }
  }
}

std::optional<Vec2> KeyShortcuts::Reach(const Shortcut& shortcut) const {
  const Control& control = *shortcut.Target;
  return control.IsRunning() && control.IsInteractable() ? _ui.FindTouchPoint(control.Object())
                                                         : std::nullopt;
}

void KeyShortcuts::Press(size_t index, Input& input) {
  Shortcut& shortcut = _shortcuts[index];
  // A control out of reach leaves the key unconsumed, for a later shortcut to take.
  if (const std::optional<Vec2> point = Reach(shortcut)) {
    const PointerEvent event{kNoFinger, *point, {}, *point};
    const Handle<SceneObject> object = shortcut.Target->Object();
    // Stored before any listener runs: a listener that adds shortcuts may reallocate the vector
    // and leave this reference dangling. The calls below use only local copies.
    shortcut.Press = event;
    input.Consume(shortcut.Key);
    Tell(object, &IPressListener::OnPointerDown, event);
    Tell(object, &IPressListener::OnPointerClick, event);
  }
}

void KeyShortcuts::Release(size_t index) {
  const PointerEvent event = *std::exchange(_shortcuts[index].Press, std::nullopt);
  Tell(_shortcuts[index].Target->Object(), &IPressListener::OnPointerUp, event);
}

}  // namespace kestrel
