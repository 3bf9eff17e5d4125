/*
 * Turns a pointer's place along the track into a value, and the value into anchors for the fill
 * and the knob. Changes of the value or a limit pass through SetValue, which updates the anchors
 * before it reports.
 */
#include "kestrel/ui/slider.h"

namespace kestrel {

void Slider::SetValue(float value) {
  value = std::max(_min, std::min(WholeNumbers ? std::nearbyint(value) : value, _max));
  const bool hasChanged = std::exchange(_value, value) != value;
  ShowValue();
  if (hasChanged) {
    OnValueChanged(value);
  }
}

void Slider::SetMinValue(float min) {
  _min = min;
  SetValue(_value);
}

void Slider::SetMaxValue(float max) {
  _max = max;
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) {
    const Placement track = Track->Place();
    const Vec2 fraction = (track.ToLocal(event.Position) - track.Local.Min) / track.Local.Size();
    // A touch at 50 on a track from 0 to 200 gives 0.25, so limits of 0 and 10 make 2.5.
    SetValue(Lerp(_min, _max, IsVertical ? fraction.y : fraction.x));
  }
}

void Slider::ShowValue() {
  const float fraction = InverseLerp(_min, _max, _value);
  if (Fill) {
    Fill->SetAnchors({0, 0}, IsVertical ? Vec2(1, fraction) : Vec2(fraction, 1));
  }
  if (Knob) {
    const Vec2 anchor = IsVertical ? Vec2(0.5f, fraction) : Vec2(fraction, 0.5f);
    Knob->SetAnchors(anchor, anchor);
  }
}

}  // namespace kestrel
