/*
 * Compares the English and Russian texts key by key, and checks how the translator chooses,
 * changes and announces its language. The comparison reads the JSON resources directly; the
 * translator tests go through LexiconTranslateController, which takes two functions, one to read
 * the stored language and one to write it.
 */
#include <regex>

#include "kestrel/io/resources.h"
#include "kestrel/support/json.h"
#include "services/plugins/localization/translator.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

using Translations = EngineTest;

std::map<std::string, std::string> TextsOf(const std::string& language) {
  std::map<std::string, std::string> texts;
  for (const std::string& path : Resources::List<TextAsset>("Translations/" + language)) {
    for (const auto& [key, text] :
         Json::Parse(Resources::Require<TextAsset>(path)->Text).Members()) {
      // When the key is already there, emplace leaves its text alone and returns it, so a key may
      // be repeated only with the same text.
      const std::string& first = texts.emplace(key, text.AsString()).first->second;
      EXPECT_EQ(text.AsString(), first) << path << " gives " << key << " a second meaning";
      EXPECT_NE(first, "") << key << " in " << path;
    }
  }
  return texts;
}

// A set, so a translation may reorder or repeat its placeholders but not lose or add one: "{1} {0}
// {1}" equals "{0} {1}".
std::set<std::string> PlaceholdersOf(const std::string& text) {
  const std::regex placeholder(R"(\{\d+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(Translations, BothLanguagesHaveTheSameKeysAndPlaceholders) {
  const auto english = TextsOf("English");
  auto russian = TextsOf("Russian");
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english) {
    // Takes the matched key out of the map, so whatever is left after the loop has no English
    // text.
    const auto other = russian.extract(key);
    EXPECT_TRUE(other) << key << " has no Russian text";
    EXPECT_TRUE(!other || PlaceholdersOf(text) == PlaceholdersOf(other.mapped())) << key;
  }
  for (const auto& [key, text] : russian) {
    ADD_FAILURE() << key << " has no English text";
  }
}

TEST_F(Translations, TheStoredLanguageWinsOverTheDevices) {
  using enum ESystemLanguage;
  // Each case gives the stored name, the device's language and the result. With nothing stored the
  // device decides, and an unknown one gives English. The stored "russian" differs in case and
  // gives English even on a Russian device, so a name that is not recognized does not fall back to
  // the device.
  const std::tuple<std::string, ESystemLanguage, std::string> cases[] = {
      {"", Russian, "Russian"},
      {"", Unknown, "English"},
      {"Russian", English, "Russian"},
      {"russian", Russian, "English"}};
  for (const auto& [before, device, after] : cases) {
    std::string stored = before;
    Platform::Current().SetLanguage(device);
    LexiconTranslateController translator([&] { return stored; },
                                          [&](const std::string& name) { stored = name; });
    translator.Initialize();
    EXPECT_EQ(stored, after);
    EXPECT_EQ(EnumName(translator.CurrentLanguage()), after);
  }
}

TEST_F(Translations, ListenersHearOfRealChangesUntilDisposal) {
  LexiconTranslateController translator(nullptr, nullptr);
  std::vector<std::string> seen;
  translator.OnLanguageChange.Add(this, [&] { seen.push_back(translator.Get("SKIN_NAME_Pilot")); });
  // English is already the language, so this is no change and is not announced; the switch after
  // Dispose reaches nobody. That leaves one entry.
  translator.SetLanguage(ESystemLanguage::English);
  translator.SetLanguage(ESystemLanguage::Russian);
  translator.Dispose();
  translator.SetLanguage(ESystemLanguage::English);
  EXPECT_EQ(seen, std::vector<std::string>{"Пилот"});

  ExpectError("NO_SUCH_KEY");
  // A key without a text comes back as itself, and one error is logged.
  EXPECT_EQ(translator.Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(CountLogged("NO_SUCH_KEY"), 1);
}

}  // namespace
}  // namespace ringfall::services
