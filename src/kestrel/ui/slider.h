#pragma once

#include "kestrel/ui/control.h"

namespace kestrel {

// A value between two limits, set by touching or dragging along a track.
class Slider final : public Control, public IDragListener {
 public:
  float Value() const { return _value; }
  // Keeps the value within the limits, and reports a change just as a drag does.
  void SetValue(float value);
  float MinValue() const { return _min; }
  void SetMinValue(float min);
  float MaxValue() const { return _max; }
  void SetMaxValue(float max);

  void Wake() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;
  bool WholeNumbers = false;
  // A vertical slider grows upward.
  bool IsVertical = false;
  // The slider moves the anchors of Fill and Knob, which are children of Track.
  Handle<RectTransform> Track;
  Handle<RectTransform> Fill;
  Handle<RectTransform> Knob;

 private:
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
};

}  // namespace kestrel
