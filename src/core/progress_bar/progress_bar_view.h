#pragma once

#include "core/lbv/view.h"
#include "core/progress_bar/progress_bar.h"
#include "kestrel/ui/image.h"

namespace ringfall::core {

class SceneLoadProgressBarView final : public View<EProgressBarLogicUnit> {
 public:
  // The share of the remaining way that the bar covers in a second.
  static constexpr float LerpSmoothing = 5;

  void BinderInitialize(BinderRef<EProgressBarLogicUnit> binder) override;

  Handle<Image> ProgressBarImage;

 private:
  void Approach(float progress);
};

}  // namespace ringfall::core
