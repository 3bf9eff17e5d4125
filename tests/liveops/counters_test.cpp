/*
 * Checks the launch and play-time counter and the game statistics by comparing the JSON they keep
 * in the secure preferences. Play time is written when the engine pauses or quits, so the tests
 * step time, pause and then read.
 */
#include "liveops/counters/app_runtime.h"
#include "liveops/counters/game_statistic_storage.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/shared_services_test.h"

namespace ringfall::liveops {
namespace {

class Counters : public SharedServicesTest {
 protected:
  static std::string Stored(std::string_view key) {
    return Get<services::IPlayerPrefsSecure>()->GetString(key, "");
  }

  void PlayThenPause(float seconds) {
    StepSeconds(seconds);
    _game->Engine().SetPaused(true);
    _game->Engine().SetPaused(false);
  }
};

TEST_F(Counters, LaunchesAndPlayTimeAddUpOnceOverPausesAndRuns) {
  constexpr std::string_view kKey = AppRuntimeController::AppRuntimePrefsKey;
  PlayThenPause(3.7f);
  EXPECT_EQ(Stored(kKey), R"({"NumberLaunch":1,"TotalTime":3,"Enable":true})");

  Restart();
  PlayThenPause(1.2f);
  // The run so far is 1.2 and then 2.4 seconds, which adds 2 to the stored 3. Adding at the pause
  // and the whole run again at the end would give 6.
  StepSeconds(1.2f);
  _game->Engine().RequestQuit();
  StepSeconds(0);
  EXPECT_EQ(Stored(kKey), R"({"NumberLaunch":2,"TotalTime":5,"Enable":true})");

  // Switched off, the counter keeps its flag over the restart and counts neither the launch nor
  // the 2 seconds.
  Get<IAppRuntime>()->SetEnable(false);
  Restart();
  PlayThenPause(2);
  EXPECT_EQ(Stored(kKey), R"({"NumberLaunch":2,"TotalTime":5,"Enable":false})");
}

TEST_F(Counters, StatisticsStartFromWhateverIsStored) {
  // Empty text and an array both count as nothing stored. From an object, unknown keys are kept
  // and moved to the end, and missing counters are filled with 0.
  const std::pair<const char*, const char*> cases[] = {
      {"", R"({"AdsWatch":1})"},
      {"[4]", R"({"AdsWatch":1})"},
      {R"({"Other":[],"GameStart":4})",
       R"({"GameStart":4,"GameWin":0,"GameLose":0,"AdsWatch":1,"Other":[]})"}};
  for (const auto& [before, after] : cases) {
    Get<services::IPlayerPrefsSecure>()->SetString(GameStatisticStorage::PrefsKey, before);
    const auto statistics = Services().Create<GameStatisticStorage>();
    statistics->Load();
    statistics->Increment(EStatisticType::AdsWatch);
    EXPECT_EQ(Stored(GameStatisticStorage::PrefsKey), after);
    EXPECT_EQ(statistics->Get(EStatisticType::GameWin), 0);
  }
}

}  // namespace
}  // namespace ringfall::liveops
