/*
 * Sets up Deathmatch games for tests and reads back what they left: the wallet from the driver's
 * state, and events from the analytics file in the game's data folder.
 */
#include "testing/match_test.h"

#include <fstream>

#include "drive/thumbs.h"

namespace ringfall {

app::GameOptions DeathmatchOptions(float seconds, int characters) {
  app::GameOptions options;
  options.Developer.StartScene = core::ESceneType::Game;
  // The pause timeout is a second shorter than the pause that tests make, 3 - 1 = 2, so that pause
  // is sure to outlast it.
  options.Developer.ConfigOverrides = {
      {core::EConfigProperty::RoomRoundDurationDeathmatch, seconds},
      {core::EConfigProperty::RoomTimeToCloseDeatmatch, 1},
      {core::EConfigProperty::DisconnectApplicationPauseTimeoutGame, kPauseThatDisconnects - 1},
      {core::EConfigProperty::MaxCharactersCountInDeathmatch, characters}};
  return options;
}

void WaitUntilPlaying(drive::Driver& driver) {
  driver.WaitScene("Game");
  driver.WaitUntil([&] { return drive::Thumbs(driver).HaveControl(); }, "the player to spawn");
}

int SoftCurrency(drive::Driver& driver) {
  return driver.State()["wallet"]["Soft"].AsInt();
}

std::vector<Json> ReportedEvents(drive::Driver& driver, std::string_view name) {
  std::vector<Json> events;
  std::ifstream file(driver.Engine().Options().DataFolder / "analytics.jsonl");
  // Each line is a JSON object of its own. Those without an "event" are passed over, and a file
  // that does not exist gives an empty list.
  for (std::string line; std::getline(file, line);) {
    const Json entry = Json::Parse(line);
    if (const auto event = entry.Find("event"); event && event->AsString() == name) {
      events.push_back(entry["parameters"]);
    }
  }
  return events;
}

}  // namespace ringfall
