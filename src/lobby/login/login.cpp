/*
 * Runs the nickname form: a submitted text is validated and goes either to the callback or back to
 * the view as an error. The login state enables and disables the controls. The binder must be
 * attached before a nickname or an error is sent to the view.
 */
#include "lobby/login/login.h"

namespace ringfall::lobby {

using enum ELoginLogicUnit;

LoginController::LoginController(const std::shared_ptr<ILoginState>& stateController,
                                 std::shared_ptr<INicknameValidator> nicknameValidator)
    : _nicknameValidator(std::move(nicknameValidator)) {
  stateController->Subscribe({this, &LoginController::FollowState});
}

void LoginController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LoginButtonPress, this, &LoginController::Submit);
}

void LoginController::SetNicknameToView(const std::string& nickname) {
  _binder->InvokeEvent(NicknameInputFieldSetText, nickname);
}

void LoginController::ShowErrorText(const std::string& error) {
  // The enumerator needs its qualified name, because inside the class the method ShowErrorText
  // hides it.
  _binder->InvokeEvent(LogicUnit::ShowErrorText, error);
}

void LoginController::FollowState(ELoginState state) {
  // The constructor subscribes before a binder is attached, so a state can arrive while there is
  // no view to tell.
  if (_binder) {
    _binder->InvokeEvent(LoginButtonSetState, state == ELoginState::Normal);
    _binder->InvokeEvent(NicknameInputFieldSetState, state == ELoginState::Normal);
  }
}

void LoginController::Submit(const std::string& nickname) {
  std::string error;
  if (_nicknameValidator->Validate(nickname, error)) {
    _callback(nickname);
  } else {
    ShowErrorText(error);
  }
}

}  // namespace ringfall::lobby
