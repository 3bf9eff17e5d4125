/*
 * Declares the view of the nickname form.
 */
#pragma once

#include "core/lbv/view.h"
#include "kestrel/ui/text.h"
#include "kestrel/ui/text_field.h"
#include "lobby/login/login.h"

namespace ringfall::lobby {

class LoginControllerView final : public core::View<ELoginLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ELoginLogicUnit> binder) override;

  // BinderInitialize uses the button without a check, so the controls must be assigned before it
  // runs.
  Handle<TextField> NicknameInputField;
  Handle<Button> LoginButton;
  Handle<Text> ErrorText;
};

}  // namespace ringfall::lobby
