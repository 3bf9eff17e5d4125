/*
 * Loads relay settings from JSON texts registered as resources, and checks the fields read and the
 * errors raised. One sound text serves as the base; each broken one differs from it by a single
 * replacement, so a complaint can be traced to that change.
 */
#include "services/network/connection/relay_settings.h"

#include <gmock/gmock.h>

#include "kestrel/io/resources.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

using kestrel::EngineTest;
using kestrel::Resources;
using ::testing::AllOf;
using ::testing::HasSubstr;

class RelaySettingsTest : public EngineTest {
 protected:
  static RelaySettings Read(const std::string& text) {
    Resources::AddText("Jsons/TestRelayConfig", text);
    return RelaySettings::LoadFrom("Jsons/TestRelayConfig");
  }

  static std::string Refusal(const std::string& text) {
    try {
      Read(text);
    } catch (const Error& error) {
      return error.what();
    }
    // Contains none of the expected complaints, so a broken text that loads without an error fails
    // the test.
    return "accepted";
  }
};

constexpr std::string_view kConfig = R"({"appId": "game", "version": 3, "debugLevel": "WARNING",
    "relayLogLevel": "Informational", "timeOut": "6.5", "defaultRegion": "eu",
    "disconnectTimeout": 9999.6})";

// The text in from must occur in kConfig: otherwise find gives npos, and replace throws
// std::out_of_range.
std::string Changed(std::string_view from, std::string_view to) {
  std::string text(kConfig);
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(RelaySettingsTest, ReadsTheSevenKeysAndNamesWhatItCannot) {
  const RelaySettings settings = Read(std::string(kConfig));
  EXPECT_EQ(settings.AppId, "game");
  // The version in the text is the number 3, which leaves this field empty instead of failing the
  // load. In contrast, "6.5" is read out of a string, and 9999.6 is rounded to 10000.
  EXPECT_EQ(settings.Version, "");
  EXPECT_EQ(settings.DebugLevel, ERelayDebugLevel::WARNING);
  EXPECT_FLOAT_EQ(settings.TimeOut, 6.5f);
  EXPECT_EQ(settings.DisconnectTimeout, 10000);

  const std::pair<std::string, const char*> broken[] = {
      {Changed("\"WARNING\"", "\"LOUD\""), "\"LOUD\""},
      {Changed("\"6.5\"", "\"soon\""), "\"soon\" is not a number"},
      {Changed("\"appId\"", "\"app\""), "\"appId\""},
  };
  for (const auto& [text, complaint] : broken) {
    EXPECT_THAT(Refusal(text), HasSubstr(complaint));
  }
  try {
    RelaySettings::LoadFrom("Jsons/NoSuchConfig");
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_THAT(error.what(),
                AllOf(HasSubstr("Error. RelayConfig in assetPath: Jsons/NoSuchConfig - not found!"),
                      HasSubstr("/Jsons/NoSuchConfig.json is missing)")));
  }
}

}  // namespace
}  // namespace ringfall::services
