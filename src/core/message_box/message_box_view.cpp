/*
 * Draws the message box and reports its buttons. Binder events fill the texts and switch the box
 * on or off, while a click hides the box and then raises the matching event for the logic.
 */
#include "core/message_box/message_box_view.h"

#include <limits>

namespace ringfall::core {

using enum EMessageBoxLogicUnit;

void MessageBoxControllerView::BinderInitialize(BinderRef<EMessageBoxLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(SetMessageData, this, &MessageBoxControllerView::SetMessage);
  _binder->AddListenerObject(SetRequestMessageData, this, &MessageBoxControllerView::SetRequest);
  // The event's bool goes straight to SetActive, so the view needs no method of its own here.
  _binder->AddListenerObject(SetActionButtonState, &ActionButton->Object(),
                             &SceneObject::SetActive);
  _binder->AddListenerObject(Show, this, &MessageBoxControllerView::Open);
  _binder->AddListenerObject(Hide, this, [this] { MessageBox->SetActive(false); });
  ActionButton->OnClick.Add(this, [this] { Answer(ActionButtonPressed); });
  CancelButton->OnClick.Add(this, [this] { Answer(CancelButtonPressed); });
  // Closing counts as cancelling, so the logic has just one way to be refused.
  CloseButton->OnClick.Add(this, [this] { Answer(CancelButtonPressed); });
}

void MessageBoxControllerView::SetMessage(const MessageBoxInfo& info) {
  CaptionText->SetText(info.Caption);
  MessageText->SetText(info.Message);
  CancelButtonText->SetText(info.CancelButtonText);
}

void MessageBoxControllerView::SetRequest(const MessageBoxRequestInfo& info) {
  SetMessage({info.Caption, info.Message, info.CancelButtonText});
  ActionButtonText->SetText(info.ActionButtonText);
}

void MessageBoxControllerView::Open() {
  MessageBox->SetActive(true);
  // Asks for the last place among the siblings on each opening, as others may have been added
  // since.
  MessageBox->SetSiblingIndex(std::numeric_limits<int>::max());
}

// Hides first, so that a box which the answer opens stays open.
void MessageBoxControllerView::Answer(EMessageBoxLogicUnit answer) {
  MessageBox->SetActive(false);
  _binder->InvokeEvent(answer);
}

}  // namespace ringfall::core
