/*
 * Binds the bar's image to the two loading events: StartLoading empties it at once, while
 * SetProgressValue moves it part of the way.
 */
#include "core/progress_bar/progress_bar_view.h"

#include "kestrel/scene/time.h"

namespace ringfall::core {

void SceneLoadProgressBarView::BinderInitialize(BinderRef<EProgressBarLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(EProgressBarLogicUnit::SetProgressValue, this,
                             &SceneLoadProgressBarView::Approach);
  _binder->AddListenerObject(EProgressBarLogicUnit::StartLoading, this,
                             [this] { ProgressBarImage->SetFillAmount(0); });
}

void SceneLoadProgressBarView::Approach(float progress) {
  const float shown = ProgressBarImage->FillAmount();
  // With a frame of 0.02 s the factor is 0.1, so a bar at 0.5 heading for 1 moves to 0.55.
  ProgressBarImage->SetFillAmount(Lerp(shown, progress, Time::Delta() * LerpSmoothing));
}

}  // namespace ringfall::core
