/*
 * Runs the lobby through a driver to check that drawn test groups are stored and survive a
 * restart, and that groups written by hand change the order of the shop tiles and a price text.
 * The fixture waits for the remote definitions before a test body runs, and its restart repeats
 * that wait, so the store is not touched before loading is done.
 */
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "shop/skins_window/shop_skins_view.h"
#include "testing/lobby_test.h"
#include "testing/match_test.h"

namespace ringfall::liveops {
namespace {

constexpr const char* kGroupsKey = "ABTestsGroups";

class LobbyABTests : public testing::Test {
 protected:
  LobbyABTests() { WaitForGroups(); }

  void WaitForGroups() {
    _driver.WaitScene("Lobby");
    const auto remote = _driver.SceneContainer().Resolve<IABTestsExternalDataProvider>();
    _driver.WaitUntil([&] { return remote->IsLoaded(); }, "the tests' definitions");
  }
  void Restart() {
    _driver.Restart();
    WaitForGroups();
  }
  // Resolved anew on each call, so no pointer from before a restart is kept.
  std::shared_ptr<services::IPlayerPrefsSecure> Store() {
    return _driver.SceneContainer().Resolve<services::IPlayerPrefsSecure>();
  }

  drive::Driver _driver{LobbyOptions()};
};

TEST_F(LobbyABTests, GroupsAreDrawnStoredAndReportedOnce) {
  const std::string groups = Store()->GetString(kGroupsKey, "");
  for (const int id : {3, 4, 5}) {
    EXPECT_NE(groups.find(fmt::format("\"Id\":{}", id)), groups.npos) << groups;
  }
  Restart();
  EXPECT_EQ(Store()->GetString(kGroupsKey, ""), groups);
  // Three ids give three events, and the count is taken after the restart so that a second report
  // would show.
  EXPECT_EQ(ReportedEvents(_driver, "ab_test_start").size(), 3u);
}

TEST_F(LobbyABTests, TheGroupsOrderTheShopAndPriceThePilot) {
  struct Case {
    int FirstLots, OneAdLot;
    std::vector<std::string> FirstTiles;
    const char* PilotPrice;
  };
  const Case cases[] = {{0, 0, {"Pilot", "Firefighter", "Viking"}, "0/3"},
                        {1, 0, {"TrainingSoldier", "Scout", "Sheriff"}, "0/3"},
                        {1, 1, {"Pilot", "TrainingSoldier", "Scout"}, "0/1"}};
  for (const Case& each : cases) {
    // Must come before the restart, which is when the new groups are picked up. Argument 0 fills
    // ids 3 and 4, argument 1 fills id 5: the last case stores 1, 1 and 1.
    Store()->SetString(
        kGroupsKey,
        fmt::format(
            R"([{{"Id":3,"GroupValue":{0}}},{{"Id":4,"GroupValue":{0}}},{{"Id":5,"GroupValue":{1}}}])",
            each.FirstLots, each.OneAdLot));
    Restart();
    TapThrough(_driver, {"SkinsTab"});
    ASSERT_TRUE(_driver.IsVisible("Shop"));

    const SceneObject& tiles = *Scenes::Current().Require<shop::ShopSkinsView>().SkinsParent;
    for (size_t i = 0; i < each.FirstTiles.size(); ++i) {
      EXPECT_EQ(tiles.Children()[i]->Name(), each.FirstTiles[i]);
    }
    // Looked up by name because its place varies: in the second case it is not among the first
    // three tiles.
    EXPECT_EQ(tiles.Child("Pilot").Require<shop::ShopSkinView>().PriceText->GetText(),
              each.PilotPrice);
  }
}

}  // namespace
}  // namespace ringfall::liveops
