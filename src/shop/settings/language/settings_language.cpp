/*
 * Carries out what the language window asks for. A chosen language goes to the translator, and the
 * result returns to the view as SelectLanguage and to analytics as a pair of names.
 */
#include "shop/settings/language/settings_language.h"

#include "liveops/analytics/analytics_events.h"

namespace ringfall::shop {

using enum ESettingsLanguageLogicUnit;

void SettingsLanguageController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  ReportPress(OpenButtonPressed, WindowResult::OnOpen);
  ReportPress(BackButtonPressed, WindowResult::OnBack);
  _binder->AddListenerObject(CloseButtonPressed, this, &SettingsLanguageController::PressClose);
  _binder->AddListenerObject(LanguageButtonPressed, this, &SettingsLanguageController::Choose);
}

void SettingsLanguageController::Show() {
  // Sent before Open, so that the right button is already marked when the window appears.
  _binder->InvokeEvent(SelectLanguage, _translator->CurrentLanguage());
  _binder->InvokeEvent(Open);
}

// Closing has its own handler because it also sends the settings-change event, after the result is
// reported.
void SettingsLanguageController::PressClose() {
  ClickAndReport(WindowResult::OnClose);
  _analytics->SendEventChangeSettings();
}

void SettingsLanguageController::Choose(ESystemLanguage language) {
  Click();
  // Must be read before SetLanguage, which replaces it.
  const ESystemLanguage old = _translator->CurrentLanguage();
  _translator->SetLanguage(language);
  // Read back instead of reusing the argument, so the mark and the analytics follow what the
  // translator really holds.
  const ESystemLanguage current = _translator->CurrentLanguage();
  _binder->InvokeEvent(SelectLanguage, current);
  _analytics->AnalyticsChangeSettingsController().ChangeLanguage(EnumName(old), EnumName(current));
}

}  // namespace ringfall::shop
