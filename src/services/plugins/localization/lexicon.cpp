/*
 * Loads the tables of one language into a single map and looks texts up in it. SetLanguage fills a
 * separate map and puts it in place only after the last table has loaded, so a damaged table
 * leaves the former language and texts as they were.
 */
#include "services/plugins/localization/lexicon.h"

#include "kestrel/io/resources.h"
#include "kestrel/support/error.h"
#include "kestrel/support/json.h"
#include "kestrel/support/log.h"

namespace ringfall::services {
namespace {

Json LoadTable(const std::string& path) {
  const auto table = Json::TryParse(Resources::Require<TextAsset>(path)->Text);
  if (!table || !table->IsObject()) {
    throw Resources::Damaged<TextAsset>(
        path, fmt::format("Error. The translations in {} are not a JSON object.", path));
  }
  return *table;
}

}  // namespace

Lexicon::Lexicon() {
  SetLanguage("English");
}

void Lexicon::SetLanguage(const std::string& language) {
  decltype(_texts) texts;
  for (const std::string& path : Resources::List<TextAsset>("Translations/" + language)) {
    for (const auto& [key, text] : LoadTable(path).Members()) {
      // The first entry stays: when two tables share a key, the one listed earlier wins.
      texts.emplace(key, text.AsString());
    }
  }
  _texts = std::move(texts);
  _language = language;
  // Raised last, so that a listener who translates already gets the new texts.
  OnLanguageSet();
}

std::string Lexicon::Translate(std::string_view key) {
  if (const auto found = _texts.find(key); found != _texts.end()) {
    return found->second;
  }
  // The key becomes its own text, so later lookups find it and log nothing until a language is set
  // again.
  _texts.emplace(key, key);
  Log::Error("Error. No {} translation for \"{}\".", _language, key);
  return std::string(key);
}

}  // namespace ringfall::services
