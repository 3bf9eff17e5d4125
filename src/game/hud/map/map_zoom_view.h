#pragma once

#include "kestrel/ui/slider.h"

namespace ringfall::game {

// Sits on a slider, and tells when the finger lets go of it.
class FullScreenMapZoomSliderPointerUp final : public Component, public IPressListener {
 public:
  void OnPointerUp(const PointerEvent&) override { OnSliderUp(); }

  Event<> OnSliderUp;
};

class FullScreenMapZoomView final : public Component {
 public:
  static constexpr float ZoomStep = 0.25f;

  void Initialization(float minZoom, float maxZoom, float valueZoom);

  // With every change, and once when a drag or a press is over.
  Event<float> OnZoomChanging;
  Event<float> OnZoomChanged;

  Handle<Button> ButtonZoomIn;
  Handle<Button> ButtonZoomOut;
  Handle<Slider> SliderZoom;
  Handle<FullScreenMapZoomSliderPointerUp> PointerUp;

 private:
  void StepBy(float step);
};

}  // namespace ringfall::game
