/*
 * Turns the language window's button clicks into events and shows which language is in use. A
 * click does not change the buttons directly: they change when SelectLanguage comes back.
 */
#include "shop/settings/language/settings_language_view.h"

namespace ringfall::shop {

using enum ESettingsLanguageLogicUnit;

void SettingsLanguageView::BinderInitialize(core::BinderRef<ESettingsLanguageLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Open, Close);
  _binder->AddListenerObject(SelectLanguage, this, &SettingsLanguageView::MarkChosen);
  Buttons.Connect(Sender(OpenButtonPressed), Sender(BackButtonPressed), Sender(CloseButtonPressed));
  Offer(*EnglishButton, ESystemLanguage::English);
  Offer(*RussianButton, ESystemLanguage::Russian);
}

void SettingsLanguageView::Offer(Button& button, ESystemLanguage language) {
  button.OnClick.Add(this,
                     [this, language] { _binder->InvokeEvent(LanguageButtonPressed, language); });
}

// The language in use has its button disabled, so it cannot be chosen again. For English, the
// Russian button alone stays pressable.
void SettingsLanguageView::MarkChosen(ESystemLanguage language) {
  EnglishButton->SetInteractable(language != ESystemLanguage::English);
  RussianButton->SetInteractable(language != ESystemLanguage::Russian);
}

}  // namespace ringfall::shop
