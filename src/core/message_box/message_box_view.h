/*
 * Declares the view half of the message box, which holds the scene's controls and answers to the
 * binder.
 */
#pragma once

#include "core/lbv/view.h"
#include "core/message_box/message_box.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"

namespace ringfall::core {

class MessageBoxControllerView final : public View<EMessageBoxLogicUnit> {
 public:
  void BinderInitialize(BinderRef<EMessageBoxLogicUnit> binder) override;

  // These handles must be set before BinderInitialize, which reaches through the buttons to attach
  // its listeners.
  Handle<SceneObject> MessageBox;
  Handle<Button> ActionButton;
  Handle<Button> CancelButton;
  Handle<Button> CloseButton;
  Handle<Text> CaptionText;
  Handle<Text> MessageText;
  Handle<Text> CancelButtonText;
  Handle<Text> ActionButtonText;

 private:
  void SetMessage(const MessageBoxInfo& info);
  void SetRequest(const MessageBoxRequestInfo& info);
  void Open();
  void Answer(EMessageBoxLogicUnit answer);
};

}  // namespace ringfall::core
