/*
 * Turns a request for a box into binder events, and the button events that come back into
 * callbacks. A Show method stores its callback, sends the texts and then opens the box; Cancel or
 * Accept later plays the click and answers whoever asked. BinderInitialize has to run first, since
 * showing and closing go through the binder it stores.
 */
#include "core/message_box/message_box.h"

#include "core/audio/audio_controller.h"

namespace ringfall::core {

using enum EMessageBoxLogicUnit;

void MessageBoxController::BinderInitialize(BinderRef<EMessageBoxLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(CancelButtonPressed, this, &MessageBoxController::Cancel);
  _binder->AddListenerObject(ActionButtonPressed, this, &MessageBoxController::Accept);
}

void MessageBoxController::ShowMessage(const std::string& caption, const std::string& message,
                                       Delegate<> onClose, const std::string& cancelButtonText) {
  _onClose = std::move(onClose);
  _binder->InvokeEvent(SetMessageData, MessageBoxInfo{caption, message, cancelButtonText});
  Open(false);
}

void MessageBoxController::ShowRequestMessage(const std::string& caption,
                                              const std::string& message, Delegate<bool> onClose,
                                              const std::string& actionButtonText,
                                              const std::string& cancelButtonText) {
  _onRequestClose = std::move(onClose);
  _binder->InvokeEvent(SetRequestMessageData,
                       MessageBoxRequestInfo{caption, message, cancelButtonText, actionButtonText});
  Open(true);
}

void MessageBoxController::Close() {
  _binder->InvokeEvent(Hide);
}

void MessageBoxController::Open(bool hasActionButton) {
  // Set on each opening, because the same box serves both kinds and would otherwise keep the
  // button of the last one.
  _binder->InvokeEvent(SetActionButtonState, hasActionButton);
  _binder->InvokeEvent(Show);
}

void MessageBoxController::Cancel() {
  _audioController->AudioController2D()->PlayOneSound(ClickSound, 1);
  // Both are taken out first, because either may show the next box.
  const Delegate<> onClose = std::exchange(_onClose, {});
  const Delegate<bool> onRequestClose = std::exchange(_onRequestClose, {});
  // An empty delegate does nothing, so both can be called without asking which kind of box was
  // open.
  onClose();
  onRequestClose(false);
}

void MessageBoxController::Accept() {
  _audioController->AudioController2D()->PlayOneSound(ClickSound, 1);
  _onRequestClose.CallOnce(true);
}

}  // namespace ringfall::core
