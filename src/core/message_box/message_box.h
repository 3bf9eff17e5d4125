/*
 * Declares the logic half of a modal box and the events that join it to its view. The controller
 * touches no control itself: texts and visibility go out through the binder, and button presses
 * come back the same way. Callers need just IMessageBox, and learn of the answer through the
 * callback they passed.
 */
#pragma once

#include <memory>
#include <string>

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::core {

class IAudioController;

// Show, Hide and the Set events go from the logic to the view; the two Pressed events come back.
KESTREL_ENUM(EMessageBoxLogicUnit, Show, Hide, ActionButtonPressed, CancelButtonPressed,
             SetMessageData, SetRequestMessageData, SetActionButtonState);

struct MessageBoxInfo {
  std::string Caption;
  std::string Message;
  std::string CancelButtonText;
};

// Filled by position, with the cancel text before the action text, which is the reverse of
// ShowRequestMessage's parameters. All fields are strings, so a swap would still compile.
struct MessageBoxRequestInfo {
  std::string Caption;
  std::string Message;
  std::string CancelButtonText;
  std::string ActionButtonText;
};

// The scene's one modal box. It has no queue and translates nothing; a callback may be empty.
class IMessageBox : public ILogic<EMessageBoxLogicUnit> {
 public:
  virtual void ShowMessage(const std::string& caption, const std::string& message,
                           Delegate<> onClose, const std::string& cancelButtonText) = 0;
  // `onClose` learns whether the action button was the one pressed.
  virtual void ShowRequestMessage(const std::string& caption, const std::string& message,
                                  Delegate<bool> onClose, const std::string& actionButtonText,
                                  const std::string& cancelButtonText) = 0;
  // Hides the box and keeps its callbacks waiting.
  virtual void Close() = 0;
};

class MessageBoxController final : public IMessageBox, public Listener {
 public:
  static constexpr const char* ClickSound = "click";

  using Inject = Needs<IAudioController>;
  explicit MessageBoxController(std::shared_ptr<IAudioController> audioController)
      : _audioController(std::move(audioController)) {}

  void BinderInitialize(BinderRef<EMessageBoxLogicUnit> binder) override;
  void ShowMessage(const std::string& caption, const std::string& message, Delegate<> onClose,
                   const std::string& cancelButtonText) override;
  void ShowRequestMessage(const std::string& caption, const std::string& message,
                          Delegate<bool> onClose, const std::string& actionButtonText,
                          const std::string& cancelButtonText) override;
  void Close() override;

 private:
  void Open(bool hasActionButton);
  void Cancel();
  void Accept();

  std::shared_ptr<IAudioController> _audioController;
  BinderRef<EMessageBoxLogicUnit> _binder;
  // Held from the showing until an answer; showing another plain message replaces it uncalled.
  Delegate<> _onClose;
  Delegate<bool> _onRequestClose;
};

}  // namespace ringfall::core
