/*
 * Declares the dialog that asks whether to skip a daily task. It is driven by binder events:
 * BinderInitialize subscribes the private Open, so other code shows the dialog by raising Show and
 * not by calling the view.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "liveops/daily_tasks/skip_message.h"

namespace ringfall::liveops {

class DailyTaskSkipMessageView final : public core::WindowView<EDailyTaskSkipMessageLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EDailyTaskSkipMessageLogicUnit> binder) override;

  // The button handles must be set before BinderInitialize, which already uses them.
  Handle<Text> TextMessageTitle;
  Handle<Text> TextSkipMessage;
  Handle<Text> TextSkipPrice;
  Handle<Image> ImageCurrencySkip;
  Handle<SceneObject> VesselSkip;
  Handle<Text> TextComplitedMessage;
  Handle<Text> TextComplitedPrice;
  Handle<Image> ImageCurrencyComplited;
  Handle<Button> ButtonApply;
  Handle<Button> ButtonCancel;
  // The cross in the corner, which cancels too.
  Handle<Button> ButtonClose;

 private:
  void Open(const DailyTaskSkipMessageWindowData& data);
};

}  // namespace ringfall::liveops
