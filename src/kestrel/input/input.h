#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/input/key.h"
#include "kestrel/input/touch.h"
#include "kestrel/input/virtual_axes.h"
#include "kestrel/scene/service.h"

namespace kestrel {

// What the player does: fingers, keys, mouse and typed text. The window or a test posts reports at
// any time; they show from the next frame on and stay the same throughout it.
class Input final : public Service<Input> {
 public:
  // The finger that the left button of a free mouse stands for.
  static constexpr int kMouseFinger = 1000;

  std::span<const Touch> Touches() const { return _tracker.Touches(); }
  VirtualAxes& Axes() { return _axes; }

  bool IsHeld(EKey key) const { return _held[Index(key)]; }
  bool WentDown(EKey key) const { return _wentDown[Index(key)]; }
  bool WentUp(EKey key) const { return _wentUp[Index(key)]; }
  // Went down, or repeats because it is being held.
  bool WasTyped(EKey key) const { return _typed[Index(key)]; }
  // Hides this frame's press from later readers, so that one press does one thing.
  void Consume(EKey key);
  void ConsumeAll();
  // UTF-8.
  const std::string& TypedText() const { return _frame.Text; }

  // Asks for the mouse to be hidden and to report only its movement, until the scene ends.
  void SetPointerLock(bool isLocked) { _isPointerLocked = isLocked; }
  bool IsPointerLocked() const { return _isPointerLocked; }
  // Set by the interface while something on the screen waits for a click.
  void SetPointerNeeded(bool isNeeded) { _isPointerNeeded = isNeeded; }
  // Locked, unless it is needed, the player holds Alt, or the window has lost the focus.
  bool IsPointerCaptured() const;
  // Pixels that the captured mouse moved in this frame, y up.
  Vec2 PointerDelta() const { return _frame.PointerDelta; }
  // Where the free mouse is; nothing when it is captured or there is none.
  std::optional<Vec2> HoverPosition() const;
  // Notches turned in this frame; positive is away from the player.
  float WheelDelta() const { return _frame.Wheel; }
  // Whether the last thing used was a key or the mouse, so that key hints are worth showing.
  bool IsDesktop() const { return _isDesktop; }

  // Positions are screen pixels from the lower left corner.
  void PostTouch(int fingerId, ETouchPhase phase, Vec2 position);
  void PostKey(EKey key, bool isDown);
  void PostText(std::string_view text) { _next.Text += text; }
  void PostMouseMove(Vec2 position, Vec2 delta);
  void PostMouseButton(EKey button, bool isDown, Vec2 position);
  void PostWheel(float notches) { _next.Wheel += notches; }
  // Losing the focus lets go of every finger and key.
  void PostFocus(bool hasFocus);

  void OnPhase(EFramePhase phase, float deltaTime) override;
  void OnPause(bool isPaused) override;
  // A new scene starts with every key up, whatever the old one missed. A key that the keyboard
  // still holds is held again by its next report, such as a repeat, without counting as a press.
  void OnSceneUnloaded() override;

 private:
  using KeySet = std::bitset<static_cast<size_t>(EKey::Count)>;
  struct KeyReport {
    EKey Which;
    bool IsDown;
  };
  struct Amounts {
    std::string Text;
    Vec2 PointerDelta{};
    float Wheel = 0;
  };

  static size_t Index(EKey key) { return static_cast<size_t>(key); }
  void BeginFrame(float seconds);
  void Apply(KeyReport report);
  void ReleaseEverything();

  TouchTracker _tracker;
  VirtualAxes _axes;
  std::vector<KeyReport> _pendingKeys;
  KeySet _held, _wentDown, _wentUp, _typed;
  // Held when the scene last changed, and not reported up since.
  KeySet _heldOver;
  Amounts _frame, _next;
  std::optional<Vec2> _mousePosition;
  bool _isMouseFingerDown = false;
  bool _isPointerLocked = false;
  bool _isPointerNeeded = false;
  bool _hasFocus = true;
  bool _isDesktop = false;
};

}  // namespace kestrel
