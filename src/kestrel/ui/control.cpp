/*
 * Turns pointer events into presses, clicks and switches, and colours a control by its state.
 * Clicks pass through IsInteractable, which asks the groups above as well, while Restyle looks at
 * the control's own flag alone.
 */
#include "kestrel/ui/control.h"

#include "kestrel/ui/canvas.h"
#include "kestrel/ui/ui.h"

namespace kestrel {

bool Control::IsInteractable() const {
  // Starts at the control's own object, and disabled groups do not count.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) {
      return false;
    }
  }
  return _isInteractable;
}

void Control::AddKey(EKey key) {
  Ui::Current().AddShortcut(key, *this);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsInteractable()) {
    // A count, since a finger and a key may hold the control together.
    ++_pressCount;
  }
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
  // Stops at zero because a release can follow a press that was not counted, or one that OnDisable
  // cleared.
  _pressCount = std::max(_pressCount - 1, 0);
}

void Control::Restyle(PaintStyle& style) const {
  if (!_isInteractable) {
    style.Tint *= Colors.Disabled;
    style.Alpha *= DisabledAlpha;
  } else if (IsPressed()) {
    style.Tint *= Colors.Pressed;
    // Shifts the origin so that scaling keeps the centre in place: at scale 0.9 a centre at 10
    // moves the origin by 1, and 1 + 9 is 10 again. This must come before the columns are scaled.
    style.Place.Matrix[2] =
        Vec3(style.Place.ToScreen(style.Place.Local.Center() * (1 - PressedScale)), 1);
    style.Place.Matrix[0] *= PressedScale;
    style.Place.Matrix[1] *= PressedScale;
  } else {
    style.Tint *= Ui::Current().Hovered() == &Object() ? Colors.Highlighted : Colors.Normal;
  }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) {
    OnClick();
  }
}

void Toggle::SetOn(bool isOn) {
  // The new value is stored before anyone is told, so listeners read the new state. Setting the
  // same value reports nothing.
  if (std::exchange(_isOn, isOn) != isOn) {
    ShowState();
    OnValueChanged(isOn);
  }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) {
    SetOn(!_isOn);
  }
}

void Toggle::ShowState() {
  if (ShownWhenOn) {
    ShownWhenOn->SetActive(_isOn);
  }
  if (ShownWhenOff) {
    ShownWhenOff->SetActive(!_isOn);
  }
}

}  // namespace kestrel
