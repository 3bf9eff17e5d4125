#pragma once

#include "kestrel/input/input.h"
#include "kestrel/ui/control.h"

namespace kestrel {

class Ui;

// Presses controls by key. Each press goes to one control: the first that a finger could press.
class KeyShortcuts {
 public:
  explicit KeyShortcuts(const Ui& ui) : _ui(ui) {}

  void Add(EKey key, Control& control);
  void Route(Input& input);

 private:
  struct Shortcut {
    EKey Key;
    Handle<Control> Target;
    // Set while the key holds the control down.
    std::optional<PointerEvent> Press;
  };

  std::optional<Vec2> Reach(const Shortcut& shortcut) const;
  void Press(size_t index, Input& input);
  void Release(size_t index);

  const Ui& _ui;
  std::vector<Shortcut> _shortcuts;
};

}  // namespace kestrel
