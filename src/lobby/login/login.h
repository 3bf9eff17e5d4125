/*
 * Declares the nickname form's logic, its events and the state that locks it. The view and the
 * controller know each other only through the events on the binder, while the owner of the form
 * receives accepted names through a callback.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/state_machines/state_controller.h"
#include "lobby/login/nickname_validator.h"

namespace ringfall::lobby {

// FollowState makes the button and the input field usable in Normal only.
KESTREL_ENUM(ELoginState, Normal, Blocked);

// LoginButtonPress travels from the view to the logic and carries the typed text. The view listens
// for the others.
KESTREL_ENUM(ELoginLogicUnit, LoginButtonPress, ShowErrorText, HideErrorText, LoginButtonSetState,
             NicknameInputFieldSetState, NicknameInputFieldSetText);

using ILoginState = core::IStateController<ELoginState>;

// A form that asks for a nickname. No scene has it: the game names a new player itself.
class ILoginController : public core::ILogic<ELoginLogicUnit> {
 public:
  // Gets each accepted nickname. Replaces an earlier callback.
  virtual void SetOnValidateNickname(Delegate<std::string> callback) = 0;
  // Needs the binder, as does ShowErrorText.
  virtual void SetNicknameToView(const std::string& nickname) = 0;
  virtual void ShowErrorText(const std::string& error) = 0;
};

class LoginController final : public ILoginController, public Listener {
 public:
  using Inject = Needs<ILoginState, INicknameValidator>;
  LoginController(const std::shared_ptr<ILoginState>& stateController,
                  std::shared_ptr<INicknameValidator> nicknameValidator);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetOnValidateNickname(Delegate<std::string> callback) override {
    _callback = std::move(callback);
  }
  void SetNicknameToView(const std::string& nickname) override;
  void ShowErrorText(const std::string& error) override;

 private:
  void FollowState(ELoginState state);
  // Passes the nickname on exactly as typed, without trimming or changing case.
  void Submit(const std::string& nickname);

  std::shared_ptr<INicknameValidator> _nicknameValidator;
  // Submit calls it without a check, so it has to be set before the form can be used.
  Delegate<std::string> _callback;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
