#include "core/audio/click.h"
#include "kestrel/io/preferences.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/daily_tasks/award_behavior.h"
#include "liveops/daily_tasks/skip_message.h"
#include "liveops/daily_tasks/task_view.h"
#include "liveops/daily_tasks/tasks_window_controller.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::liveops {

using services::EShowResult;

void DailyTasksWindowController::TakeReward(const Row& row) {
  core::PlayClick(*_audio);
  row.View->SetLockState(true);
  row.ProgressData->Progress = 0;
  _award->Award(row.Data, row.ProgressData);
  _analytics->SendEventDailyChallenge(EDailyChallengeResult::Finish, EnumName(row.Data.TaskType),
                                      ShownTaskNames());
}

void DailyTasksWindowController::AskToSkip(const Row& row) {
  const auto onAnswer = [this, row](bool isApplied) {
    core::PlayClick(*_audio);
    if (!isApplied) {
      _skipMessage->Close();
    } else if (row.Data.SkipType == core::ECurrencyType::Ad) {
      SkipForAdvert(row);
    } else {
      SkipForPrice(row);
    }
  };
  core::PlayClick(*_audio);
  const DailyTaskData& task = row.Data;
  _skipMessage->Show(task.SkipType, task.SkipCost, task.RewardType, task.RewardValue,
                     {this, onAnswer});
}

void DailyTasksWindowController::SkipForPrice(const Row& row) {
  const kestrel::Preferences::Batch skipAndPrice;
  Skip(row);
  _wallet->SpendCurrency(row.Data.SkipType, row.Data.SkipCost);
  _skipMessage->Close();
  _analytics->SendEventDailyChallenge(EDailyChallengeResult::Skip, EnumName(row.Data.TaskType),
                                      ShownTaskNames());
}

void DailyTasksWindowController::SkipForAdvert(const Row& row) {
  const auto onResult = [this, row, shownTasks = ShownTaskNames()](EShowResult result) {
    if (result == EShowResult::Finished) {
      Skip(row);
      _analytics->SendEventVideoAdsWatch(EVideoAdsWatchPlacement::MainScreen, result);
      _analytics->SendEventDailyChallenge(EDailyChallengeResult::Skip, EnumName(row.Data.TaskType),
                                          shownTasks);
    }
    _skipMessage->Close();
  };
  _ads->ShowRewarded({this, onResult});
}

// Pays the full reward, and there is no wait for the next task.
void DailyTasksWindowController::Skip(const Row& row) {
  _award->Award(row.Data, row.ProgressData);
  ReplaceDailyTaskToNew(row);
}

std::vector<std::string> DailyTasksWindowController::ShownTaskNames() const {
  std::vector<std::string> names;
  for (const Row& row : _dailyTaskUpdatables) {
    names.push_back(EnumName(row.Data.TaskType));
  }
  return names;
}

}  // namespace ringfall::liveops
