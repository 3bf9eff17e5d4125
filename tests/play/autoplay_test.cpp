/*
 * Lets autoplay fight two deathmatches in a row, leaving the first by PlayAgain and the second by
 * ToBase. After a restart it checks that each match gave one start and one finish, paired by
 * battle id.
 */
#include "drive/autoplay.h"
#include "testing/match_test.h"

namespace ringfall {
namespace {

TEST(Autoplay, ScoresKillsAndEachMatchIsReportedOnce) {
  drive::Driver driver(DeathmatchOptions(40, 16));
  std::vector<int> kills;
  for (const char* wayOut : {"PlayAgain", "ToBase"}) {
    WaitUntilPlaying(driver);
    drive::Autoplay(driver);
    driver.WaitUntil([&] { return driver.IsPressable(wayOut); }, "the results");
    kills.push_back(std::stoi(
        driver.State()["texts"]["ResultsScreen/Results/Side/Panel/Kills/Value"].AsString()));
    driver.Tap(wayOut);
  }
  driver.WaitScene("Base");
  driver.Restart();

  const auto starts = ReportedEvents(driver, "battle_start");
  const auto finishes = ReportedEvents(driver, "battle_finish");
  ASSERT_EQ(starts.size(), 2u);
  ASSERT_EQ(finishes.size(), 2u);
  for (const int match : {0, 1}) {
    const Json& report = finishes[match];
    EXPECT_EQ(report["battle_id"].AsString(), starts[match]["battle_id"].AsString());
    EXPECT_EQ(report["avg_fps"].AsInt(), 30);
    // Of the 16 places one is the player's, which leaves 15 bots.
    EXPECT_EQ(report["player_balance"].AsString(), R"({"count_bots":15,"count_players":1})");
    EXPECT_NE(report["use_weapons"].AsString().find("\"kills\""), std::string::npos);
  }
  // Summed over both matches, since a single short one may end without a kill.
  EXPECT_GT(kills[0] + kills[1], 0);
}

}  // namespace
}  // namespace ringfall
