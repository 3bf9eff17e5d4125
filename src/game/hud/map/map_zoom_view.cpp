/*
 * Joins the slider and the two step buttons into one zoom control that reports changes as they
 * happen and, separately, when they are finished.
 */
#include "game/hud/map/map_zoom_view.h"

namespace ringfall::game {

void FullScreenMapZoomView::Initialization(float minZoom, float maxZoom, float valueZoom) {
  SliderZoom->SetMinValue(minZoom);
  SliderZoom->SetMaxValue(maxZoom);
  // Set before the listener is added, so the starting value isn't reported as a change.
  SliderZoom->SetValue(valueZoom);
  SliderZoom->OnValueChanged.Add(this, [this](float zoom) { OnZoomChanging(zoom); });
  PointerUp->OnSliderUp.Add(this, [this] { OnZoomChanged(SliderZoom->Value()); });
  ButtonZoomIn->OnClick.Add(this, [this] { StepBy(ZoomStep); });
  ButtonZoomOut->OnClick.Add(this, [this] { StepBy(-ZoomStep); });
}

void FullScreenMapZoomView::StepBy(float step) {
  SliderZoom->SetValue(SliderZoom->Value() + step);
  // Read back from the slider, so listeners get the value it really holds. A button press has no
  // release to wait for and counts as finished at once.
  OnZoomChanged(SliderZoom->Value());
}

}  // namespace ringfall::game
