/*
 * Walks through a script replica by replica: the view reports the chosen answer, and CarryOut
 * shows the next replica or reports the end. Call Show before SetDialog, since Show sends Clear,
 * which would wipe a replica already on display.
 */
#include "lobby/dialogues/dialogues.h"

namespace ringfall::lobby {

using enum EDialoguesLogicUnit;

void DialoguesController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(OnChoiceClick, this, &DialoguesController::CarryOut);
}

void DialoguesController::SetDialog(std::shared_ptr<const DialogueData> dialogueData) {
  _dialogueData = std::move(dialogueData);
  ShowReplica(_dialogueData->Start);
}

void DialoguesController::Show() {
  _binder->InvokeEvent(Clear);
  _binder->InvokeEvent(LogicUnit::Show);
}

void DialoguesController::Close() {
  _binder->InvokeEvent(Hide);
  OnClose();
}

void DialoguesController::ShowReplica(int index) {
  // Start and Args both end up here, and at() throws for an index outside the script.
  const ReplicaData& replica = _dialogueData->Replicas.at(index);
  _binder->InvokeEvent(Clear);
  _binder->InvokeEvent(SetReplica, replica);
}

void DialoguesController::CarryOut(const ChoiceData& choice) {
  switch (choice.ActionType) {
    case EDialogActionType::Next:
      return ShowReplica(choice.Args);
    case EDialogActionType::Quit:
      // Only reports; hiding the window takes a call to Close.
      return _onWindowResult(WindowResult::OnClose);
  }
  throw Error("Unknow action type in dialog: {}", choice.ActionType);
}

}  // namespace ringfall::lobby
