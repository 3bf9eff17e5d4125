#pragma once

#include "core/lbv/view.h"
#include "game/loot/take_window/take_backpack_window.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {

// A panel that is as high as its rows, up to three and a half of them; more rows scroll.
class TakeBackpackWindowView final : public core::View<ETakeBackpackWindowLogicUnit> {
 public:
  // A row with the gap under it, in row heights.
  static constexpr float kRowPitch = 1.05f;

  void Wake() override;
  void BinderInitialize(core::BinderRef<ETakeBackpackWindowLogicUnit> binder) override;

  // It starts inactive.
  Handle<RectTransform> Window;
  // Only rows are its children.
  Handle<RectTransform> Content;
  Handle<RectTransform> Viewport;
  // As high as a row, and only measured.
  Handle<RectTransform> ReferenceRow;
  Handle<Button> TakeButton;
  Handle<Button> CloseButton;

 private:
  void AttachObject(Handle<TakeBackpackItemView> row);
  void UpdateViewportSize();

  float _rowHeight = 0;
  float _maxHeight = 0;
};

}  // namespace ringfall::game
