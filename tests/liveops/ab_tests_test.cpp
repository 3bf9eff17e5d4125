/*
 * Publishes test definitions through a local HTTP host and checks which group the landing-area
 * test takes. GroupWith goes through a whole start: restart, publish the document, load the remote
 * and built-in tables, initialize, step. The built-in table answers with group 7, so a 7 shows
 * that the remote document was refused. Stored groups, the cache and reported events are read
 * afterwards.
 */
#include "app/file_host.h"
#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "liveops/ab_tests/ab_tests_groups_storage.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "services/network/rooms/matchmaking_rules.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/shared_services_test.h"

namespace ringfall::liveops {
namespace {

using services::ProductSettings;

// The landing-area test's definitions.
std::string Definitions(bool allEnabled, bool enabled, int defaultGroup) {
  // Id 0 switches all tests together and Id 2 is the test itself. Doubled braces are fmt's way of
  // writing one brace.
  return fmt::format(R"([{{"Id":0,"Enabled":{}}},{{"Id":2,"Enabled":{},"DefaultGroup":{}}}])",
                     allEnabled, enabled, defaultGroup);
}

std::string Sealed(std::string_view plaintext) {
  return services::SealDocument(*services::MakeEncryptController(), plaintext);
}

class ABTests : public SharedServicesTest {
 protected:
  static constexpr int kBuiltInGroup = 7;

  // In a new run, long after any cached document has aged.
  int GroupWith(const std::string& remoteDocument) {
    Restart(std::chrono::hours(1));
    ProductSettings& settings = ProductSettings::Current();
    settings.FileHost = fmt::format("http://127.0.0.1:{}", _host.Port());
    WriteFile(_data.Path() / settings.FileHostConfigABTestsID, remoteDocument);
    Resources::AddText("Jsons/BuiltIn", Definitions(true, false, kBuiltInGroup));

    Get<IABTestsExternalDataProvider>()->LoadData();
    Get<IABTestsInternalDataProvider>()->LoadData("Jsons/BuiltIn");
    Get<IABTestLandingAreaTime>()->Initialize();
    // Initialize does not wait for the download: the group is 0 until the step below lets the
    // answer arrive.
    EXPECT_EQ(Get<IABTestLandingAreaTime>()->GroupId(), 0);
    StepSeconds(0);
    return Get<IABTestLandingAreaTime>()->GroupId();
  }

  static std::string StoredGroups() {
    return Get<services::IPlayerPrefsSecure>()->GetString("ABTestsGroups", "");
  }

  app::FileHost _host{"127.0.0.1", 0, _data.Path()};
};

TEST_F(ABTests, TheShippedDocumentComesOverHttpAndDefinesEveryTest) {
  const auto remote = Get<IABTestsExternalDataProvider>();
  remote->LoadData();
  StepSeconds(0);
  ASSERT_TRUE(remote->IsLoaded());
  for (const EABTestType test : EnumValues<EABTestType>()) {
    EXPECT_EQ(remote->GetData(test).value().Name, EnumName(test));
  }
}

TEST_F(ABTests, ASwitchedOffTestTakesItsDefaultGroupAndLeavesNoTrace) {
  // Without an entry for Id 0 the group is 0, whatever the default. With that entry off, the
  // default 5 applies though the test is on; with the test alone off, its default 1 applies.
  EXPECT_EQ(GroupWith(Sealed(R"([{"Id":2,"Enabled":false,"DefaultGroup":1}])")), 0);
  EXPECT_EQ(GroupWith(Sealed(Definitions(false, true, 5))), 5);
  EXPECT_EQ(GroupWith(Sealed(Definitions(true, false, 1))), 1);
  EXPECT_EQ(Get<core::IMainConfig>()->GetFloatValue(core::EConfigProperty::RoomLandingAreaDuration),
            30);
  EXPECT_TRUE(Get<services::IMatchmakingRules>()
                  ->GetSqlFilter(EGameMode::Survival, 8)
                  .ends_with("AND C7 = 1"));
  EXPECT_EQ(StoredGroups(), "");
  EXPECT_TRUE(Reported("ab_test_start").empty());
}

TEST_F(ABTests, ARunningTestDrawsAndReportsItsGroupOnce) {
  const int group = GroupWith(Sealed(Definitions(true, true, 5)));
  // The second run draws nothing new: it takes the stored group and adds no second event.
  EXPECT_EQ(GroupWith(Sealed(Definitions(true, true, 5))), group);
  EXPECT_EQ(StoredGroups(), fmt::format(R"([{{"Id":2,"GroupValue":{}}}])", group));
  EXPECT_EQ(Reported("ab_test_start"),
            std::vector{fmt::format(R"({{"ab_test_name":"landing_area_time_test","cohort_id":{}}})",
                                    group)});
}

TEST_F(ABTests, ABadDocumentIsNotCachedAndTheBuiltInTableServes) {
  std::string changed = Sealed(Definitions(true, false, 1));
  // The searched text has 8 characters, so this is the third one of the data. Swapping one letter
  // for another keeps the JSON readable but alters what was sealed.
  char& byte = changed[changed.find(R"("data":")") + 10];
  byte = byte == 'A' ? 'B' : 'A';

  // The last two are sealed properly and fail later, by their shape.
  for (const std::string& document :
       {changed, std::string("<html>"), Sealed("{}"), Sealed(R"([{"Id":[]}])")}) {
    EXPECT_EQ(GroupWith(document), kBuiltInGroup) << document;
    EXPECT_EQ(Get<services::IExternalConfigProvider>()->GetStringFromCache(
                  services::EConfigType::ABTests),
              std::nullopt);
  }
}

}  // namespace
}  // namespace ringfall::liveops
