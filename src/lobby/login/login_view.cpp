/*
 * Connects the nickname form's controls to the binder: events from the logic change the texts and
 * lock the controls, and a click sends the typed nickname back.
 */
#include "lobby/login/login_view.h"

namespace ringfall::lobby {

void LoginControllerView::BinderInitialize(core::BinderRef<ELoginLogicUnit> binder) {
  using enum ELoginLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(ShowErrorText, this,
                             [this](const std::string& error) { ErrorText->SetText(error); });
  _binder->AddListenerObject(HideErrorText, this, [this] { ErrorText->SetText(""); });
  // The button itself is the listener here, so the event's flag goes straight into its
  // SetInteractable.
  _binder->AddListenerObject(LoginButtonSetState, LoginButton, &Control::SetInteractable);
  _binder->AddListenerObject(NicknameInputFieldSetState, NicknameInputField,
                             &Control::SetInteractable);
  _binder->AddListenerObject(NicknameInputFieldSetText, this, [this](const std::string& text) {
    NicknameInputField->SetText(text);
  });
  // The field is read inside the handler, so the text sent is the one present at the click.
  LoginButton->OnClick.Add(
      this, [this] { _binder->InvokeEvent(LoginButtonPress, NicknameInputField->GetText()); });
}

}  // namespace ringfall::lobby
