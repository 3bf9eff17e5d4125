/*
 * Narrows each language to English or Russian and applies it to the shared Lexicon, which holds
 * the current language and the texts. Initialize and the choice by name both end in the
 * SetLanguage that takes a value. It changes the Lexicon, raises the event and hands the name to
 * be stored, in that order.
 */
#include "services/plugins/localization/translator.h"

#include "services/plugins/localization/lexicon.h"

namespace ringfall::services {
namespace {

// No value also means the default, so a name that matches no language gives English, just as
// German does.
ESystemLanguage Spoken(std::optional<ESystemLanguage> language) {
  return language == ESystemLanguage::Russian ? ESystemLanguage::Russian
                                              : LexiconTranslateController::DefaultLanguage;
}

ESystemLanguage LanguageNamed(std::string_view name) {
  return Spoken(EnumFromName<ESystemLanguage>(name));
}

}  // namespace

LexiconTranslateController::LexiconTranslateController(
    std::function<std::string()> getLanguageFunc,
    std::function<void(const std::string&)> setLanguageAction)
    : _getLanguageFunc(std::move(getLanguageFunc)),
      _setLanguageAction(std::move(setLanguageAction)) {}

ESystemLanguage LexiconTranslateController::CurrentLanguage() const {
  return LanguageNamed(Lexicon::Current().Language());
}

void LexiconTranslateController::Initialize() {
  // A missing function and an empty name both lead to the device's language.
  const std::string name = _getLanguageFunc ? _getLanguageFunc() : "";
  SetLanguage(name.empty() ? Platform::Current().Language() : LanguageNamed(name));
}

void LexiconTranslateController::SetLanguage(ESystemLanguage language) {
  const std::string name = EnumName(Spoken(language));
  // The same language is not loaded again and raises no event. The Lexicon starts in English, so a
  // first choice of English changes nothing.
  if (Lexicon& lexicon = Lexicon::Current(); lexicon.Language() != name) {
    lexicon.SetLanguage(name);
    OnLanguageChange();
  }
  if (_setLanguageAction) {
    // Comes after the load, so a language whose tables throw is not stored.
    _setLanguageAction(name);
  }
}

void LexiconTranslateController::SetLanguage(std::string_view name) {
  SetLanguage(LanguageNamed(name));
}

std::string LexiconTranslateController::Get(std::string_view key) const {
  return Lexicon::Current().Translate(key);
}

}  // namespace ringfall::services
