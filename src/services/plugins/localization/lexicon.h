#pragma once

#include <map>
#include <string>

#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"

namespace ringfall::services {

// The translation tables: every JSON object of key and text under "Translations/<language>/".
// Logic asks ITranslator; only labels, which have no container, come here directly.
class Lexicon final : public Service<Lexicon> {
 public:
  // Starts in English.
  Lexicon();

  const std::string& Language() const { return _language; }
  void SetLanguage(const std::string& language);
  Event<> OnLanguageSet;

  // A missing key is shown as it is, and logged as an error the first time.
  std::string Translate(std::string_view key);

 private:
  std::string _language;
  std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace ringfall::services
