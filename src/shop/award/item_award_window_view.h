/*
 * Declares the popup's view, whose public handles are the scene objects that it fills; the two
 * buttons are used as soon as the view is bound, so they must be set by then.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "shop/award/item_award_window.h"

namespace ringfall::shop {

class ItemAwardWindowView final : public core::WindowView<EItemAwardWindowLogicKestrel> {
 public:
  // How much wider and higher the frame is than the content.
  static constexpr float Margin = 40;

  void BinderInitialize(core::BinderRef<EItemAwardWindowLogicKestrel> binder) override;

  Handle<Text> TextTitle;
  Handle<Text> TextButton;
  Handle<Text> TextCaption;
  Handle<Image> ImageSkin;
  Handle<Image> ImageCurrency;
  Handle<Button> ButtonSelect;
  Handle<Button> ButtonClose;
  // After Open, one of the two vessels is active and the other is not.
  Handle<SceneObject> VesselSkin;
  Handle<SceneObject> VesselCurrency;
  // Its size delta follows RectContent: content of 300 by 200 gives 340 by 240.
  Handle<RectTransform> RectWindow;
  Handle<RectTransform> RectContent;

 private:
  void Open(const ItemAwardWindowData& award);
  Routine Align();
};

}  // namespace ringfall::shop
