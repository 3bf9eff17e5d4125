#pragma once

#include <vector>

#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"

namespace kestrel {
struct Touch;
}

namespace ringfall::core {

// The movement stick. It jumps to where a finger lands in its object's rectangle and publishes its
// deflection as two virtual axes. W, A, S and D, or the arrows, deflect it whenever a finger could.
class StickController final : public UiComponent, public IPressListener, public IDragListener {
 public:
  // The knob's longest travel, in screen pixels.
  static constexpr float MovementRange = 100;
  static constexpr const char* horizontalAxisName = "Horizontal";
  static constexpr const char* verticalAxisName = "Vertical";

  // Touches on these, while they are interactable, are no taps of the stick.
  void SetOverlappingButtons(std::vector<Handle<Button>> overlappingButtons);
  // Called with true for a double tap, and with false for the touch after it.
  void SetOnDoubleTapAction(Delegate<bool> onDoubleTap) { _onDoubleTap = std::move(onDoubleTap); }

  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // The ring and the knob, which is no child of the ring.
  Handle<RectTransform> StickArea;
  Handle<RectTransform> StickCenter;
  std::vector<Handle<Image>> SkickGraphics;

 private:
  void SetStickAreaState(bool state);
  void SetAxes(Vec2 value);
  void FollowKeys();
  void FollowTaps(const Touch& touch);
  bool IsOnStick(Vec2 position) const;

  bool _initStick = false;
  bool _isDoubleTapped = false;
  // True while a finger holds the stick.
  bool _currentState = true;
  Vec2 _keyDirection{};
  Vec2 _startPosition{};
  Vec2 _stickAreaDefaultPosition{};
  Vec2 _stickCenterDefaultPosition{};
  std::vector<Handle<Button>> _overlappingButtons;
  Delegate<bool> _onDoubleTap;
};

}  // namespace ringfall::core
