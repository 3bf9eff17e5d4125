#pragma once

#include "kestrel/input/key.h"
#include "kestrel/support/event.h"
#include "kestrel/ui/pointer.h"
#include "kestrel/ui/ui_component.h"

namespace kestrel {

// What multiplies the graphics on a control's own object in each state.
struct ControlColors {
  static ControlColors All(const Color& color) { return {color, color, color, color}; }

  Color Normal{1};
  Color Highlighted{1.14f, 1.14f, 1.14f, 1};
  Color Pressed{0.82f, 0.82f, 0.82f, 1};
  Color Disabled{0.7f, 0.7f, 0.7f, 1};
};

// Base of everything that the player works: buttons, toggles, sliders and text fields.
class Control : public UiComponent, public IPressListener {
 public:
  // False also while a group above it is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // Its own flag is off, whatever the groups above it say.
  bool IsLocked() const { return !_isInteractable; }
  // Held down by a finger or a key.
  bool IsPressed() const { return _pressCount > 0; }

  // Lets a key stand in for a finger, but only while a finger could press the control. The click
  // comes as the key goes down, and nobody else sees that press.
  void AddKey(EKey key);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { _pressCount = 0; }
  void Restyle(PaintStyle& style) const override;

  ControlColors Colors;
  // These two apply to the children as well.
  float PressedScale = 1;
  float DisabledAlpha = 1;

 private:
  bool _isInteractable = true;
  int _pressCount = 0;
};

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Event<> OnClick;
};

// Switches between on and off with every click.
class Toggle final : public Control {
 public:
  bool IsOn() const { return _isOn; }
  // Reports a change just as a click does.
  void SetOn(bool isOn);

  void Wake() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> OnValueChanged;
  // Active only in that state; either may be empty.
  Handle<SceneObject> ShownWhenOn;
  Handle<SceneObject> ShownWhenOff;

 private:
  void ShowState();

  bool _isOn = false;
};

}  // namespace kestrel
