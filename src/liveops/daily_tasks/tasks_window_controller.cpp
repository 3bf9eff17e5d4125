/*
 * Runs the tasks panel: gives tasks to empty ranks, builds the rows, and moves their timers on
 * with each update. A row joins a copy of the catalogue record, the slot shared with the storage,
 * and a view. CreateTaskTime counts down to the moment a task may be skipped, and StartTimerTime,
 * set once the reward is paid, to the moment the next task comes. BinderInitialize has to come
 * before Initialize, which attaches the views through the binder; Dispose ends the language
 * subscription.
 */
#include "liveops/daily_tasks/tasks_window_controller.h"

#include "core/pool/pool_wrapper.h"
#include "core/providers/time_provider.h"
#include "kestrel/scene/scene_object.h"
#include "liveops/daily_tasks/task_texts.h"
#include "liveops/daily_tasks/task_view.h"
#include "lobby/icons/icons_data_provider.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {

using namespace std::chrono_literals;

DailyTasksWindowController::DailyTasksWindowController(
    std::shared_ptr<IDailyTasksDataProvider> catalogue,
    std::shared_ptr<IDailyTasksProgressStorage> storage,
    std::shared_ptr<IDailyTaskAwardBehavior> award,
    std::shared_ptr<IDailyTaskSkipMessage> skipMessage, std::shared_ptr<core::IPoolWrapper> pool,
    std::shared_ptr<lobby::IIconsDataProvider> icons, std::shared_ptr<core::IWallet> wallet,
    std::shared_ptr<core::IKestrelTimeProvider> time, std::shared_ptr<IAnalyticsEvents> analytics,
    std::shared_ptr<services::ITranslator> translator, std::shared_ptr<services::IAds> ads,
    std::shared_ptr<core::IAudioController> audio)
    : _catalogue(std::move(catalogue)),
      _storage(std::move(storage)),
      _award(std::move(award)),
      _skipMessage(std::move(skipMessage)),
      _pool(std::move(pool)),
      _icons(std::move(icons)),
      _wallet(std::move(wallet)),
      _time(std::move(time)),
      _analytics(std::move(analytics)),
      _translator(std::move(translator)),
      _ads(std::move(ads)),
      _audio(std::move(audio)) {}

void DailyTasksWindowController::Initialize() {
  bool hasNewTasks = false;
  for (int rank = 1; rank <= DailyTasksProgressStorage::RankCount; ++rank) {
    if (!_storage->GetDailyTaskProgressDataByRank(rank)) {
      hasNewTasks |= GiveOutTask(rank);
    }
    // Read again, since GiveOutTask may just have filled the slot. A stored task that is now
    // disabled keeps its slot but gets no row.
    const auto slot = _storage->GetDailyTaskProgressDataByRank(rank);
    if (slot && _catalogue->GetDailyTaskById(slot->TaskId).Enabled) {
      AddRow(rank, SpawnView(rank));
    }
  }
  _translator->OnLanguageChange.Add(this, &DailyTasksWindowController::UpdateDailyTaskViews);
  if (hasNewTasks) {
    _storage->SaveTasks();
  }
}

void DailyTasksWindowController::CustomUpdate(float) {
  for (const Row& row : _dailyTaskUpdatables) {
    if (const auto& takenAt = row.ProgressData->StartTimerTime) {
      // The wait is worked out from the stored moment, so time spent with the app closed counts
      // too.
      const auto remaining = *takenAt + DailyDelayTimeSpan - _time->DateTime();
      if (remaining <= 0s) {
        // This changes the list, so the other rows wait for the next frame.
        ReplaceDailyTaskToNew(row);
        return;
      }
      row.View->SetLockInfo(CountdownToString(remaining));
    }
    UpdateSkipTimer(row);
  }
}

void DailyTasksWindowController::Dispose() {
  _translator->OnLanguageChange.RemoveAll(this);
}

// False when the rank has no task to give.
bool DailyTasksWindowController::GiveOutTask(int rank) {
  const std::optional<DailyTaskData> task = GetUniqueDailyTaskData(rank);
  if (task) {
    _storage->SetDailyTaskProgressData(CreateDailyTaskProgressData(*task));
  }
  return task.has_value();
}

// Of a type that no row shows, unless the rank has no other.
std::optional<DailyTaskData> DailyTasksWindowController::GetUniqueDailyTaskData(int rank) const {
  std::vector<DailyTaskData> enabled = _catalogue->GetDailyTasksByRank(rank);
  std::erase_if(enabled, [](const DailyTaskData& task) { return !task.Enabled; });
  std::vector<DailyTaskData> unique = enabled;
  for (const Row& row : _dailyTaskUpdatables) {
    std::erase_if(unique, [&](const auto& task) { return task.TaskType == row.Data.TaskType; });
  }
  // With types A and B on show, a rank offering A and C gets C; a rank offering only A gets A
  // again.
  return PickRandomTask(unique.empty() ? enabled : unique);
}

std::shared_ptr<DailyTaskProgressData> DailyTasksWindowController::CreateDailyTaskProgressData(
    const DailyTaskData& task) const {
  auto progress = std::make_shared<DailyTaskProgressData>();
  progress->Rank = task.Rank;
  progress->TaskId = task.Id;
  progress->TargetProgress = task.Value;
  progress->FullValueForDone = task.FullValueForDone;
  progress->CreateTaskTime = _time->DateTime();
  return progress;
}

// The rank's slot must be filled, as it is read without a check. The row keeps the storage's own
// pointer, so progress added there is seen here without copying.
void DailyTasksWindowController::AddRow(int rank, Handle<DailyTaskView> view) {
  const auto progress = _storage->GetDailyTaskProgressDataByRank(rank);
  _dailyTaskUpdatables.push_back({_catalogue->GetDailyTaskById(progress->TaskId), progress, view});
  UpdateDailyTaskView(_dailyTaskUpdatables.back());
}

// Taken by value, because a caller may pass an element of the list that the erase below destroys.
void DailyTasksWindowController::ReplaceDailyTaskToNew(Row old) {
  const int rank = old.ProgressData->Rank;
  // The old row is still listed here, so its type is avoided too when the new task is picked.
  const bool isReplaced = GiveOutTask(rank);
  // Rows are matched by slot pointer, not by contents. The new row goes to the end of the list:
  // replacing rank 1 of 1, 2, 3 leaves 2, 3, 1, so a position in the list is not a rank.
  std::erase_if(_dailyTaskUpdatables,
                [&](const Row& row) { return row.ProgressData == old.ProgressData; });
  if (isReplaced) {
    _storage->SaveTasks();
    AddRow(rank, old.View);
  } else {
    _pool->Despawn(old.View->Object());
  }
}

DailyTaskView& DailyTasksWindowController::SpawnView(int rank) {
  const Handle<SceneObject> object = _pool->Spawn(DailyTaskViewName, {}, nullptr);
  object->SetName(fmt::format("{}{}", DailyTaskViewName, rank));
  _binder->InvokeEvent(LogicUnit::AttachObject, object);
  return object->Require<DailyTaskView>();
}

void DailyTasksWindowController::UpdateDailyTaskViews() {
  for (const Row& row : _dailyTaskUpdatables) {
    UpdateDailyTaskView(row);
  }
}

void DailyTasksWindowController::UpdateDailyTaskView(const Row& row) {
  DailyTaskView& view = *row.View;
  const bool isLocked = row.ProgressData->StartTimerTime.has_value();
  view.SetLockState(isLocked);
  // A locked row keeps its old content hidden; its countdown is written by CustomUpdate.
  if (isLocked) {
    return;
  }
  const DailyTaskStatus status = DescribeTask(row.Data, row.ProgressData->Progress, *_translator);
  view.SetInfo(status.Caption, status.ProgressText, status.Fill);
  view.SetReward(_icons->GetCurrencySprite(row.Data.RewardType), row.Data.RewardValue);
  if (row.IsCompleted()) {
    view.SetTakeRewarInfo(_translator->Get("TAKE"));
    view.SetActionCallback({this, [this, row] { TakeReward(row); }});
  } else {
    // While CreateTaskTime is set the skip wait is running, so the button starts disabled. The
    // timer text stays hidden until UpdateSkipTimer fills it.
    view.SetSkipInfo("", _translator->Get("SKIP"), !row.ProgressData->CreateTaskTime);
    view.SetActionCallback({this, [this, row] { AskToSkip(row); }});
  }
}

// Given out at 12:00 with SkipTimeMinutes 30, a task shows 00:20:00 at 12:10. At 12:30 the
// remainder is 0: the button opens, and the moment is cleared and saved. Later calls then return
// early, so the save happens once, and the skip stays open after a restart.
void DailyTasksWindowController::UpdateSkipTimer(const Row& row) {
  auto& givenAt = row.ProgressData->CreateTaskTime;
  // A completed row shows the take button, which SetSkipInfo would overwrite.
  if (row.IsCompleted() || !givenAt) {
    return;
  }
  const auto remaining =
      *givenAt + std::chrono::minutes(row.Data.SkipTimeMinutes) - _time->DateTime();
  const bool isOver = remaining <= 0s;
  row.View->SetSkipInfo(isOver ? "" : CountdownToString(remaining), _translator->Get("SKIP"),
                        isOver);
  if (isOver) {
    givenAt.reset();
    _storage->SetDailyTaskProgressData(row.ProgressData);
    _storage->SaveTasks();
  }
}

}  // namespace ringfall::liveops
