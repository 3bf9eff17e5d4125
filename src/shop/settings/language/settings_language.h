/*
 * Defines the language window's events, its results and its controller. Button presses come in
 * through the binder, and the controller answers with Open, Close and SelectLanguage. The binder
 * must be set before Show or Close, since both raise events on it.
 */
#pragma once

#include "core/windows/result_window.h"
#include "kestrel/support/container.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::shop {

KESTREL_ENUM(ESettingsLanguageWindowResult, OnOpen, OnClose, OnBack);

// LanguageButtonPressed carries the language that the player asks for, and SelectLanguage carries
// back the one now in use. Both take an ESystemLanguage.
KESTREL_ENUM(ESettingsLanguageLogicUnit, Open, Close, OpenButtonPressed, CloseButtonPressed,
             BackButtonPressed, LanguageButtonPressed, SelectLanguage);

// Offers the two languages. The translator switches, and stores the choice.
class ISettingsLanguageController
    : public core::IResultWindow<ESettingsLanguageLogicUnit, ESettingsLanguageWindowResult> {};

class SettingsLanguageController final : public core::ResultWindow<ISettingsLanguageController> {
 public:
  using Inject = Needs<core::IAudioController, services::ITranslator, liveops::IAnalyticsEvents>;
  // The audio controller goes to the base class, and the other two are kept here.
  SettingsLanguageController(std::shared_ptr<core::IAudioController> audio,
                             std::shared_ptr<services::ITranslator> translator,
                             std::shared_ptr<liveops::IAnalyticsEvents> analytics)
      : ResultWindow(std::move(audio)),
        _translator(std::move(translator)),
        _analytics(std::move(analytics)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show() override;
  // Hides the window without reporting a result. OnClose is reported by PressClose, when the
  // player presses the button.
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }

 private:
  void PressClose();
  void Choose(ESystemLanguage language);

  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
};

}  // namespace ringfall::shop
