#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/input/key.h"
#include "kestrel/input/touch.h"
#include "kestrel/input/virtual_axes.h"

namespace kestrel {

// What the player does: fingers, keys, mouse and typed text. The window or a test posts reports at
// any time; they show from the next frame on and stay the same throughout it.
class Input {
 public:
  // The finger that the left button of a free mouse stands for.
  static constexpr int kMouseFinger = 1000;

  // The input of the engine being stepped.
  static Input& Current();

  std::span<const Touch> Touches() const { return _tracker.Touches(); }
  VirtualAxes& Axes() { return _axes; }

  bool IsHeld(Key key) const { return _held[Index(key)]; }
  bool WentDown(Key key) const { return _wentDown[Index(key)]; }
  bool WentUp(Key key) const { return _wentUp[Index(key)]; }
  // Went down, or repeats because it is being held.
  bool WasTyped(Key key) const { return _typed[Index(key)]; }
  // Hides this frame's press from later readers, so that one press does one thing.
  void Consume(Key key);
  // UTF-8.
  const std::string& TypedText() const { return _frame.Text; }

  // Asks for the mouse to be hidden and to report only its movement.
  void SetPointerLock(bool isLocked) { _isPointerLocked = isLocked; }
  bool IsPointerLocked() const { return _isPointerLocked; }
  // Locked, unless the player holds Alt to reach the screen or the window has lost the focus.
  bool IsPointerCaptured() const { return _isPointerLocked && _hasFocus && !IsHeld(Key::Alt); }
  // Pixels that the captured mouse moved in this frame, y up.
  glm::vec2 PointerDelta() const { return _frame.PointerDelta; }
  // Where the free mouse is; nothing when it is captured or there is none.
  std::optional<glm::vec2> HoverPosition() const;
  // Notches turned in this frame; positive is away from the player.
  float WheelDelta() const { return _frame.Wheel; }
  // Whether the last thing used was a key or the mouse, so that key hints are worth showing.
  bool IsDesktop() const { return _isDesktop; }

  // Positions are screen pixels from the lower left corner.
  void PostTouch(int fingerId, TouchPhase phase, glm::vec2 position);
  void PostKey(Key key, bool isDown);
  void PostText(std::string_view text) { _next.Text += text; }
  void PostMouseMove(glm::vec2 position, glm::vec2 delta);
  void PostMouseButton(Key button, bool isDown, glm::vec2 position);
  void PostWheel(float notches) { _next.Wheel += notches; }
  // Losing the focus lets go of every finger and key.
  void PostFocus(bool hasFocus);

  // Makes what was posted the state of a new frame, `seconds` after the previous one.
  void BeginFrame(float seconds);

 private:
  using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;
  struct KeyReport {
    Key Which;
    bool IsDown;
  };
  struct Amounts {
    std::string Text;
    glm::vec2 PointerDelta{};
    float Wheel = 0;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void Apply(KeyReport report);

  TouchTracker _tracker;
  VirtualAxes _axes;
  std::vector<KeyReport> _pendingKeys;
  KeySet _held, _wentDown, _wentUp, _typed;
  Amounts _frame, _next;
  std::optional<glm::vec2> _mousePosition;
  bool _isMouseFingerDown = false;
  bool _isPointerLocked = false;
  bool _hasFocus = true;
  bool _isDesktop = false;
};

}  // namespace kestrel
