/*
 * Checks which crashes, exceptions and sessions reach the analytics file, and that the file stays
 * small and holds no keys. Restart begins a new run over the same data folder, and Reported picks
 * out what was written.
 */
#include "kestrel/io/files.h"
#include "services/plugins/analytics/analytics.h"
#include "services/plugins/analytics/analytics_file.h"
#include "services/plugins/settings/product_settings.h"
#include "testing/shared_services_test.h"

namespace ringfall::services {
namespace {

using Telemetry = SharedServicesTest;

TEST_F(Telemetry, ReportsEachEarlierCrashOnceAndExceptionsUntilTheQuit) {
  WriteFile(_data.Path() / "crashes/1.txt", "first");
  WriteFile(_data.Path() / "crashes/2.txt", "second");
  Restart();
  // The second restart must find nothing new: two crash files give 2 reports, not 4.
  Restart();
  const auto crashes = Reported("Crash", "error");
  ASSERT_EQ(crashes.size(), 2u);
  EXPECT_TRUE(crashes[0].ends_with(R"(\nText: first"})")) << crashes[0];

  Log::Error("plain");
  Guarded([] { throw Error("thrown"); });
  _game->Engine().RequestQuit();
  // Lets the quit take effect. The same exception thrown afterwards is no longer reported, though
  // it still counts among the three in _errors.
  StepSeconds(0);
  Guarded([] { throw Error("thrown"); });
  EXPECT_EQ(Reported("plain", "error").size(), 0u);
  EXPECT_EQ(Reported("Exception: thrown", "error").size(), 1u);
  EXPECT_EQ(std::exchange(_errors, {}).size(), 3u);
}

TEST_F(Telemetry, OnlyALongPauseBeginsANewSession) {
  // The limit lies between 9 and 11 seconds. The counts are running totals, so 1 is the session
  // begun at the start.
  for (const auto& [pause, sessions] : {std::pair(9.f, 1u), std::pair(11.f, 2u)}) {
    _game->Engine().SetPaused(true);
    StepSeconds(pause);
    _game->Engine().SetPaused(false);
    EXPECT_EQ(Reported("start", "session").size(), sessions);
  }
}

TEST_F(Telemetry, WritesNoKeyAndNeverOutgrowsItsCap) {
  StepSeconds(2);
  const ProductSettings& settings = ProductSettings::Current();
  const std::string written =
      *ReadFile(_data.Path() / "analytics.jsonl") + *ReadFile(_data.Path() / "game.log");
  for (const auto& key :
       {settings.AnalyticsApiKey, settings.SigningConstant, settings.SecurityDataPassword}) {
    EXPECT_EQ(written.find(key), std::string::npos);
  }

  // Thirty events of 100,000 characters make 3 MB. The check follows each one, so the cap may not
  // be passed even for a moment, and file_size throws if the second file was not made.
  for (int i = 0; i < 30; ++i) {
    Get<IAnalytics>()->Log("large", {{"text", std::string(100'000, 'x')}});
    EXPECT_LE(file_size(_data.Path() / "analytics.jsonl"), AnalyticsFile::kMaxBytes);
  }
  EXPECT_LE(file_size(_data.Path() / "analytics.1.jsonl"), AnalyticsFile::kMaxBytes);
}

}  // namespace
}  // namespace ringfall::services
