#pragma once

#include "kestrel/ui/rect_transform.h"

namespace ringfall::core {

class IUiUtility {
 public:
  virtual ~IUiUtility() = default;
  // In pixels from the lower left corner of the screen.
  virtual Rect GetScreenCoordinates(const RectTransform& uiElement) const = 0;
};

class UiUtility final : public IUiUtility {
 public:
  Rect GetScreenCoordinates(const RectTransform& uiElement) const override {
    return uiElement.ScreenRect();
  }
};

}  // namespace ringfall::core
