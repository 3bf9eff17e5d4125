/*
 * Declares the language window's view, with the shared page buttons and one button per language.
 * The handles must be set before BinderInitialize, which dereferences them.
 */
#pragma once

#include "core/windows/window_view.h"
#include "shop/settings/language/settings_language.h"
#include "shop/settings/page_buttons.h"

namespace ringfall::shop {

class SettingsLanguageView final : public core::WindowView<ESettingsLanguageLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESettingsLanguageLogicUnit> binder) override;

  SettingsPageButtons Buttons;
  Handle<Button> EnglishButton;
  Handle<Button> RussianButton;

 private:
  void Offer(Button& button, ESystemLanguage language);
  void MarkChosen(ESystemLanguage language);
};

}  // namespace ringfall::shop
