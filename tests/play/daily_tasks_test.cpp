/*
 * Follows daily tasks between hub and match: progress, payment, skipping, replacement and what
 * survives a restart. A test edits _tasks and then enters the hub, where EnterHub installs them as
 * the catalogue before it waits for the scene. Hours pass by shifting the clock. Storage and
 * wallet are looked up at each call, so no pointer from before a restart is used after it.
 */
#include "core/profile/shared_data.h"
#include "core/wallet/currency_storage.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/plugins/localization/translator.h"
#include "testing/survival_match.h"
#include "testing/task_catalogue.h"

namespace ringfall::liveops {
namespace {

using namespace std::chrono_literals;
using core::ECurrencyType;
using enum EDailyTasksType;
using Texts = std::vector<std::string>;

constexpr const char* kFirstButton = "DailyTask1/Content/TaskButton";

// Takes the short match of the deathmatch options but puts back the default start scene, so the
// game opens in the hub and not in a match.
app::GameOptions HubOptions() {
  app::GameOptions options = DeathmatchOptions(8);
  options.Developer.StartScene = app::GameOptions().Developer.StartScene;
  return options;
}

class DailyTasks : public testing::Test {
 protected:
  void EnterHub() {
    UseCatalogue(_tasks);
    _driver.WaitScene("Base");
    _driver.Wait(1);
  }
  void KillAndEnterHub() {
    // A kill gives the game no orderly end, so what is found afterwards had been saved before it.
    _driver.KillAndRestart();
    EnterHub();
  }
  void EnterDeathmatch() {
    ServiceOf<lobby::IStartModeGameController>(_driver)->StartGame(EGameMode::Deathmatch);
    WaitUntilPlaying(_driver);
  }
  void Sleep(std::chrono::minutes time) {
    Clock::Current().ShiftDate(time);
    // The hub needs a few frames to notice that the date has moved.
    _driver.Wait(0.2f);
  }
  void AskToSkip() {
    // Exactly the wait before a task may be skipped, counted from when it was given.
    Sleep(30min);
    _driver.Tap(kFirstButton);
    _driver.WaitVisible("SkipTask");
  }

  auto Storage() { return ServiceOf<IDailyTasksProgressStorage>(_driver); }
  auto Wallet() { return ServiceOf<core::IWallet>(_driver); }
  int TaskId(int rank) { return Storage()->GetDailyTaskProgressDataByRank(rank)->TaskId; }
  std::string TextOf(std::string_view pathEnd) {
    // Takes the first text whose path ends this way. When there is none, the words returned at the
    // end make the comparison fail readably.
    for (const auto& [path, text] : _driver.State()["texts"].Members()) {
      if (path.ends_with(pathEnd)) {
        return text.AsString();
      }
    }
    return "(not shown)";
  }
  std::string Figures() { return TextOf("DailyTask1/Content/Goal/Line/Progress/Figures"); }

  Texts ReportedResults() {
    Texts results;
    for (const Json& event : ReportedEvents(_driver, "day_challenge")) {
      results.push_back(event["result"].AsString());
    }
    return results;
  }

  // TaskOf is given the slot, the type and the goal, so the first task reads 0/1 before any match.
  std::vector<DailyTaskData> _tasks{TaskOf(1, PlayDeatmatch, 1), TaskOf(2, MakeHeadshots, 5),
                                    TaskOf(3, DealDamage, 900)};
  drive::Driver _driver{HubOptions()};
};

TEST_F(DailyTasks, AMatchCompletesOneWhichPaysOnceAndIsReplacedADayLater) {
  EnterHub();
  EXPECT_EQ(Figures(), "0/1");
  EnterDeathmatch();
  _driver.WaitVisible("TasksSummary/Cards/Task/Completed");
  _driver.Tap("ToBase");
  // A goal of 2 tells the replacement from the old task, whose goal was 1.
  _tasks.push_back(TaskOf(1, PlayBattleRoyale, 2));
  EnterHub();

  const int before = SoftCurrency(_driver);
  _driver.Tap(kFirstButton);
  _driver.Tap("Accept");
  EXPECT_FALSE(_driver.IsPressable(kFirstButton));
  // The slot is locked for a full day, counted from the moment the reward was taken.
  EXPECT_EQ(TextOf("DailyTask1/Lock/Timer"), "23:59:59");

  KillAndEnterHub();
  // The reward was paid once and saved before the kill, and the restart neither pays nor reports
  // it again.
  EXPECT_EQ(SoftCurrency(_driver), before + 100);
  EXPECT_EQ(ReportedResults(), Texts{"finish"});
  // 23 hours 59 minutes is a minute short of the day; three more make 24:02 and open the slot.
  Sleep(24h - 1min);
  EXPECT_TRUE(_driver.IsVisible("DailyTask1/Lock"));
  Sleep(3min);
  EXPECT_FALSE(_driver.IsVisible("DailyTask1/Lock"));
  EXPECT_EQ(Figures(), "0/2");
  // Checks that the replacement itself was saved and is not drawn again at the next launch.
  KillAndEnterHub();
  EXPECT_EQ(Figures(), "0/2");
}

TEST_F(DailyTasks, ASkipWaitsForItsTimeAndItsPrice) {
  _tasks[0].SkipType = ECurrencyType::Hard;
  _tasks[0].RewardType = ECurrencyType::Danger;
  EnterHub();
  EXPECT_FALSE(_driver.IsPressable(kFirstButton));
  EXPECT_TRUE(TextOf("DailyTask1/Content/TaskButton/Timer").starts_with("00:29:5"));
  // The price is 50, so 49 leave Apply locked. The 1 added after the restart makes the sum exact,
  // and the skip brings it to 0.
  Wallet()->AddCurrency(ECurrencyType::Hard, 49);
  AskToSkip();
  EXPECT_FALSE(_driver.IsPressable("Apply"));
  _driver.Tap("Keep");

  // The timer stays over after a restart, and the new task is of no type that was shown.
  _tasks.insert(_tasks.end(), {TaskOf(1, MakeHeadshots, 1), TaskOf(1, OpenStartDropItem, 7)});
  KillAndEnterHub();
  Wallet()->AddCurrency(ECurrencyType::Hard, 1);
  const int danger = ServiceOf<core::SharedData>(_driver)->PlayerDangerPublic;
  _driver.Tap(kFirstButton);
  _driver.Tap("Apply");
  _driver.Tap("Accept");
  EXPECT_EQ(Wallet()->GetCurrency(ECurrencyType::Hard), 0);
  EXPECT_EQ(ServiceOf<core::SharedData>(_driver)->PlayerDangerPublic, danger + 100);
  // A goal of 7 means OpenStartDropItem was picked; MakeHeadshots was passed over because the
  // second slot already shows that type.
  EXPECT_EQ(Figures(), "0/7");
  EXPECT_FALSE(_driver.IsPressable(kFirstButton) || _driver.IsVisible("SkipTask"));
  EXPECT_EQ(ReportedResults(), Texts{"skip"});
}

TEST_F(DailyTasks, ASkipByAdvertCountsOnlyWhenItWasWatched) {
  _tasks[0].SkipType = ECurrencyType::Ad;
  EnterHub();
  AskToSkip();
  EXPECT_FALSE(_driver.IsVisible("Price/Sum"));
  _driver.Tap("Apply");
  _driver.Wait(1);
  // Breaking off the advert gives no reward and no report, and the dialog closes. The task stays
  // open to another try without a new wait.
  _driver.Tap("SkipAdvert");
  _driver.Wait(2);
  EXPECT_FALSE(_driver.IsVisible("SkipTask"));
  EXPECT_EQ(SoftCurrency(_driver), 0);
  EXPECT_EQ(ReportedResults(), Texts{});

  // With no other type for its rank, the same task comes again.
  _driver.Tap(kFirstButton);
  _driver.Tap("Apply");
  // This time the advert runs to its end, so the reward comes up by itself.
  _driver.WaitVisible("Accept", 10);
  _driver.Tap("Accept");
  EXPECT_EQ(SoftCurrency(_driver), 100);
  EXPECT_EQ(Figures(), "0/1");
  EXPECT_FALSE(_driver.IsPressable(kFirstButton));
  EXPECT_EQ(ReportedResults(), Texts{"skip"});
}

TEST_F(DailyTasks, EachSlotFollowsAChangedCatalogueByItself) {
  EnterHub();
  // Kept before the catalogue changes, to show that the slot still holds the same task afterwards.
  const int disabledId = TaskId(1);
  _tasks = {_tasks[0], TaskOf(1, PlayBattleRoyale, 1), TaskOf(2, KillEnemiesWithMelee, 2)};
  _tasks[0].Enabled = false;
  KillAndEnterHub();
  // A disabled task keeps its slot but is not shown, even though another task for that slot
  // exists. The second slot's old task has left the catalogue, so the slot takes the new one; the
  // third has none and is hidden.
  EXPECT_EQ(TaskId(1), disabledId);
  EXPECT_EQ(TaskId(2), _tasks[2].Id);
  EXPECT_FALSE(_driver.IsVisible("DailyTask1") || _driver.IsVisible("DailyTask3"));

  ServiceOf<services::ITranslator>(_driver)->SetLanguage(ESystemLanguage::Russian);
  // The caption follows the language at once, without entering the hub again, and still carries
  // the goal of 2.
  EXPECT_EQ(TextOf("DailyTask2/Content/Goal/Caption"), "Убейте 2 кулаками");
}

TEST_F(DailyTasks, ProgressSurvivesALostConnectionAKillInTheBackgroundAndAQuit) {
  // A goal of 9 is never reached here, so no payment or replacement disturbs the count.
  _tasks[0] = TaskOf(1, KillEnemiesWithMelee, 9);
  const auto advanceInAMatch = [this] {
    EnterDeathmatch();
    Storage()->AddProgress(KillEnemiesWithMelee, 1);
  };
  EnterHub();
  advanceInAMatch();
  _driver.Pause(kPauseThatDisconnects);
  // Earned after the pause that cuts the connection; it still has to count, which gives 2/9.
  Storage()->AddProgress(KillEnemiesWithMelee, 1);
  _driver.WaitVisible("MessageBox");
  _driver.Tap("Buttons/Cancel");
  EnterHub();
  EXPECT_EQ(Figures(), "2/9");

  advanceInAMatch();
  // The game is killed while paused, so the third point must be saved on going to the background
  // at the latest.
  _driver.Engine().SetPaused(true);
  _driver.Step();
  KillAndEnterHub();
  EXPECT_EQ(Figures(), "3/9");

  advanceInAMatch();
  // An ordinary restart in mid-match, where the fourth point must be saved on the way out.
  _driver.Restart();
  EnterHub();
  EXPECT_EQ(Figures(), "4/9");
}

}  // namespace
}  // namespace ringfall::liveops
