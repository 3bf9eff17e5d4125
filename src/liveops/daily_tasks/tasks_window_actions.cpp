/*
 * Handles the button of a task row: taking the reward of a completed task, or skipping an open one
 * for currency or an advert. Both ways end in Award; a skip also hands it a step that replaces the
 * task, so payment and replacement go together. Taking the reward leaves the row in the list,
 * locked, until CustomUpdate replaces it.
 */
#include "core/audio/click.h"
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
  // The slot is shared with the storage, so a save during Award sees 0. The old value is kept to
  // put back if Award fails.
  const int progress = std::exchange(row.ProgressData->Progress, 0);
  if (!_award->Award(row.Data, row.ProgressData, nullptr)) {
    row.ProgressData->Progress = progress;
    UpdateDailyTaskView(row);
    return;
  }
  _analytics->SendEventDailyChallenge(EDailyChallengeResult::Finish, EnumName(row.Data.TaskType),
                                      ShownTaskNames());
}

void DailyTasksWindowController::AskToSkip(const Row& row) {
  // The row is captured by value, since the list may change before the player answers.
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
  const auto price = [&] { _wallet->SpendCurrency(row.Data.SkipType, row.Data.SkipCost); };
  const bool isSkipped = Skip(row, price);
  if (!isSkipped) {
    _wallet->AddCurrency(row.Data.SkipType, row.Data.SkipCost);
  }
  _skipMessage->Close();
  if (isSkipped) {
    _analytics->SendEventDailyChallenge(EDailyChallengeResult::Skip, EnumName(row.Data.TaskType),
                                        ShownTaskNames());
  }
}

void DailyTasksWindowController::SkipForAdvert(const Row& row) {
  // The names are taken before the advert, because Skip puts a new task in place of the one to be
  // reported.
  const auto onResult = [this, row, shownTasks = ShownTaskNames()](EShowResult result) {
    if (result == EShowResult::Finished) {
      const bool isSkipped = Skip(row, nullptr);
      _analytics->SendEventVideoAdsWatch(EVideoAdsWatchPlacement::MainScreen, result);
      if (isSkipped) {
        _analytics->SendEventDailyChallenge(EDailyChallengeResult::Skip,
                                            EnumName(row.Data.TaskType), shownTasks);
      }
    }
    _skipMessage->Close();
  };
  _ads->ShowRewarded({this, onResult});
}

// Pays the full reward, and there is no wait for the next task. `alongside` is stored with them;
// when that fails, the row is shown as it was.
bool DailyTasksWindowController::Skip(const Row& row, const std::function<void()>& alongside) {
  // ReplaceDailyTaskToNew edits the list while Award is still running, so a copy is needed to undo
  // that if Award then fails.
  const std::vector<Row> rows = _dailyTaskUpdatables;
  const auto replaceAndPay = [&] {
    ReplaceDailyTaskToNew(row);
    if (alongside) {
      alongside();
    }
  };
  if (_award->Award(row.Data, row.ProgressData, replaceAndPay)) {
    return true;
  }
  _dailyTaskUpdatables = rows;
  // The view may already show the new task and carry its action; this puts the old ones back.
  UpdateDailyTaskView(row);
  return false;
}

std::vector<std::string> DailyTasksWindowController::ShownTaskNames() const {
  std::vector<std::string> names;
  for (const Row& row : _dailyTaskUpdatables) {
    names.push_back(EnumName(row.Data.TaskType));
  }
  return names;
}

}  // namespace ringfall::liveops
