/*
 * Takes one player through the lobby, a slow deathmatch, the hub, the skin shop and a second
 * launch, then checks the reports against a table of events. The helpers run in a fixed order,
 * because each one starts on the screen where the one before it ended. Reports are read once at
 * the end, after the kill and restart, so those sent earlier have to outlive it. For each event
 * the first report is searched for a piece of its JSON.
 */
#include "core/wallet/currency_storage.h"
#include "drive/walking.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/app_runtime.h"
#include "liveops/counters/game_statistic_storage.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/lobby_test.h"
#include "testing/match_test.h"
#include "testing/survival_match.h"
#include "testing/task_catalogue.h"

namespace ringfall::liveops {
namespace {

using namespace std::chrono_literals;

// One player's way through everything that reports to analytics.
class AnalyticsTour : public testing::Test {
 protected:
  void LagThroughADeathmatch() {
    _driver.WaitScene("Lobby");
    _driver.Wait(1);
    TapThrough(_driver, {"Battle", "Deathmatch/Play"});
    WaitUntilPlaying(_driver);
    // Seventy frames of 0.1 s make seven seconds at 10 frames a second, slow for long enough to
    // bring the fps_lag report. The engine is stepped directly so that the test sets the frame
    // length.
    for (int frame = 0; frame < 70; ++frame) {
      _driver.Engine().Step(0.1f);
    }
    // Walks out before the match is over, which is what gives battle_finish the reason "leave" and
    // an empty player_result.
    TapThrough(_driver, {"Leave", "Buttons/Action"});
    _driver.WaitScene("Base");
    _driver.WaitVisible("OpenSettings");
    _driver.Wait(1);
  }

  void SkipATaskAndChangeTheControls() {
    // An hour is more than a task's wait before it can be skipped; without the shift the task
    // button would still be locked. The short wait lets the hub notice the new time.
    Clock::Current().ShiftDate(1h);
    _driver.Wait(0.2f);
    TapThrough(_driver, {"DailyTask1/Content/TaskButton", "Apply", "Accept"});
    TapThrough(_driver, {"OpenSettings", "OpenControls", "UiLayoutAlternate",
                         "SettingsControls/Frame/Header/Close"});
  }

  void BuyASkinAndWatchTwoVideos() {
    drive::WalkTo(_driver, "ShopSkins");
    _driver.Wait(2);
    // Scout is paid for with soft currency, 300 of the 1000 added at the start. The press on
    // Viking's button then opens a video instead.
    TapThrough(_driver, {"Scout/Card/Buy", "Accept", "Viking/Card/Buy"});
    _driver.WaitVisible("VideoClose");
    _driver.Wait(8);
    // The first video was closed by hand; the second press starts another, which is left to run
    // out so that it reports "finished".
    TapThrough(_driver, {"VideoClose", "Viking/Card/Buy"});
    _driver.Wait(10);
  }

  void ComeBackAsAVeteranAndTakeTheOffer() {
    ServiceOf<IGameStatisticStorage>(_driver)->Increment(EStatisticType::GameStart);
    // Written before the restart, which counts one launch more: the stored 8 becomes the 9 in the
    // offer wall's events, while the total time still reads 900.
    ServiceOf<services::IPlayerPrefsSecure>(_driver)->SetString(
        AppRuntimeController::AppRuntimePrefsKey, R"({"NumberLaunch":8,"TotalTime":900})");
    _driver.KillAndRestart();
    _driver.WaitScene("Lobby");
    _driver.Wait(1);
    TapThrough(_driver, {"OfferButton", "TakeOffer"});
  }

  drive::Driver _driver{LobbyOptions()};
};

TEST_F(AnalyticsTour, SendsEveryEventOfTheCatalogue) {
  // With a single task in the catalogue, the skipped one is certain to be MakeHeadshots.
  UseCatalogue({TaskOf(1, EDailyTasksType::MakeHeadshots, 5)});
  _driver.WaitScene("Lobby");
  ServiceOf<core::IWallet>(_driver)->AddCurrency(core::ECurrencyType::Soft, 1000);
  LagThroughADeathmatch();
  SkipATaskAndChangeTheControls();
  BuyASkinAndWatchTwoVideos();
  ComeBackAsAVeteranAndTakeTheOffer();
  // No screen sends this one.
  ServiceOf<IAnalyticsEvents>(_driver)->SendEventRankRewardReceived("Gold", 300);

  // A stretch of the parameters of each event's first report.
  const std::pair<const char*, const char*> catalogue[] = {
      {"preferred_region", R"({"region":")"},
      {"ab_test_start", R"({"ab_test_name":"lobby_shop_first_tab_test","cohort_id":)"},
      {"ui_screen", R"({"screen":"screen_main_menu"})"},
      {"ui_button", R"({"button":"start_battle"})"},
      {"battle_start", R"("map":"GameOne","current_mode":"Deathmatch","auto":false})"},
      {"tech_problems", R"({"problem_id":"fps_lag","details":1)"},
      {"battle_finish", R"("finish_reason":"leave","map":"game_1","player_result":"",)"},
      {"day_challenge", R"({"result":"skip","name_challenge":"MakeHeadshots","missions_list":)"},
      {"change_settings", R"("new_control":"UiLayoutAlternate","source":"Base"})"},
      {"soft_currency",
       R"({"category":"buy_item","screen":"shop","value":-300,"item_id":"Scout"})"},
      {"custom_video_watch", R"({"placement":"main_screen","click_download":"False"})"},
      {"video_ads_watch", R"({"placement":"main_screen","result":"finished"})"},
      {"offerwall_show", R"({"app_number_launch":9,"app_total_time":900})"},
      {"offerwall_click", R"({"click_result":true,"app_number_launch":9,"app_total_time":900})"},
      {"rank_reward_received", R"({"rank":"Gold","reward":300})"}};
  for (const auto& [name, parameters] : catalogue) {
    const std::vector<Json> reports = ReportedEvents(_driver, name);
    // Calling front() on an empty vector is undefined, so an event without reports gets a text
    // that fails the search and explains itself in the message.
    const std::string first = reports.empty() ? "never sent" : reports.front().Dump();
    EXPECT_NE(first.find(parameters), first.npos) << name << ": " << first;
  }
}

}  // namespace
}  // namespace ringfall::liveops
