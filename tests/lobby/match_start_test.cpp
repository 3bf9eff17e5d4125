/*
 * Checks which room a player ends up in and that a match does not start without an enabled map.
 * The first test runs several drivers in one party and compares room names; the second replaces
 * the map table in the hub and asks for a start.
 */
#include "kestrel/io/resources.h"
#include "lobby/match_start/map_info.h"
#include "lobby/match_start/start_mode_game.h"
#include "testing/match_test.h"
#include "testing/menu_test.h"

namespace ringfall::lobby {
namespace {

using MatchStartInTheHub = MenuTest;

std::string RoomOf(drive::Driver& driver) {
  WaitUntilPlaying(driver);
  return driver.State()["room"]["name"].AsString();
}

TEST(MatchStart, OnlyAPlayerAboveTheLimitGetsARoomOfTheirOwn) {
  drive::Party party;
  drive::Driver host(party, DeathmatchOptions(120, 4));
  const std::string room = RoomOf(host);
  drive::Driver guest(party, DeathmatchOptions(120, 4));
  EXPECT_EQ(RoomOf(guest), room);

  app::GameOptions lagging = DeathmatchOptions(120, 4);
  // A ping is not negative, so a limit of -1 puts this player above it.
  lagging.Developer.ConfigOverrides[core::EConfigProperty::MaxPingForOnlinePlay] = -1;
  lagging.Engine.Seed = 2;
  drive::Driver loner(party, lagging);
  loner.ExpectError("High ping!");
  EXPECT_NE(RoomOf(loner), room);
}

TEST_F(MatchStartInTheHub, WithoutAnEnabledMapNothingIsLoaded) {
  Resources::AddText("Jsons/Closed", R"([{"Key": "Map01", "Enabled": false}])");
  Get<IMapInfoDataProvider>()->LoadData("Jsons/Closed");
  _driver.ExpectError("No map is enabled");
  Get<IStartModeGameController>()->StartGame(EGameMode::Survival);
  _driver.Wait(2);
  // Still in the hub after two seconds, so no match scene was loaded.
  EXPECT_EQ(_driver.State()["scene"].AsString(), "Base");
}

}  // namespace
}  // namespace ringfall::lobby
