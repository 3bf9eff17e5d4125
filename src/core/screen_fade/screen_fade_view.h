/*
 * Connects the fade controller to the screen: each SetFadeValue goes straight to the alpha of the
 * CanvasGroup on the same object, which must be there.
 */
#pragma once

#include "core/lbv/view.h"
#include "core/screen_fade/screen_fade.h"
#include "kestrel/ui/canvas.h"

namespace ringfall::core {

// Sits on the overlay, beside its CanvasGroup.
class ScreenFadeView final : public View<EScreenFadeLogicUnit> {
 public:
  void BinderInitialize(BinderRef<EScreenFadeLogicUnit> binder) override {
    _binder = binder;
    _binder->AddListenerObject(EScreenFadeLogicUnit::SetFadeValue, &Object().Require<CanvasGroup>(),
                               &CanvasGroup::SetAlpha);
  }
};

}  // namespace ringfall::core
