/*
 * Declares the dialogue window's controller and the events it exchanges with its view. The
 * controller holds the script and a binder, and tells its owner about the player's decision
 * through a callback.
 */
#pragma once

#include "core/windows/result_window.h"
#include "lobby/dialogues/dialogue_data.h"

namespace ringfall::lobby {

KESTREL_ENUM(EDialoguesWindowsResult, OnClose);
KESTREL_ENUM(EDialoguesLogicUnit, Show, Hide, SetReplica, OnChoiceClick, Clear);

// Leads through a script until a `Quit` answer, which it reports.
class IDialoguesController
    : public core::IResultWindow<EDialoguesLogicUnit, EDialoguesWindowsResult> {
 public:
  // Begins at the script's Start replica at once. The script must be initialized, or its replicas
  // have no texts or choices.
  virtual void SetDialog(std::shared_ptr<const DialogueData> dialogueData) = 0;
};

class DialoguesController final : public IDialoguesController, public Listener {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SubscribeWindowResult(Delegate<WindowResult> onWindowResult) override {
    _onWindowResult = std::move(onWindowResult);
  }
  void SetDialog(std::shared_ptr<const DialogueData> dialogueData) override;
  void Show() override;
  void Close() override;
  void Dispose() override { OnClose.Clear(); }

  // Raised by Close after Hide is sent, unlike the result of the same name, which a Quit answer
  // reports.
  Event<> OnClose;

 private:
  void ShowReplica(int index);
  void CarryOut(const ChoiceData& choice);

  std::shared_ptr<const DialogueData> _dialogueData;
  // A new subscription replaces the previous one.
  Delegate<WindowResult> _onWindowResult;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
