/*
 * Keeps the player's task slots by rank in memory, adds match results to them, and loads and saves
 * them under one preference key. Initialize must run before the rest. Slots are handed out as
 * shared pointers, so a change made through one is seen by its other holders, but it reaches the
 * store only through SaveTasks.
 */
#include "liveops/daily_tasks/task_slots.h"

#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/stored_slot.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {
namespace {

using StoredSlots = OrderedMap<int, std::optional<StoredSlot>>;

bool CountsPlace(EDailyTasksType type) {
  return type == EDailyTasksType::HitTheTopInBattleRoyale ||
         type == EDailyTasksType::HitTheTopInDeatmatch;
}

// A full-value task jumps to task.Value or stays put: with Value 3, finishing in place 2 gives 3,
// while place 5 leaves the progress alone. Other tasks add up to a cap: 8 of 10 plus 5 adds min(5,
// 2) and gives 10.
int ProgressAfter(const DailyTaskData& task, int progress, int value) {
  if (task.FullValueForDone) {
    const bool isDone = CountsPlace(task.TaskType) ? value <= task.Value : value >= task.Value;
    return isDone ? task.Value : progress;
  }
  return progress < task.Value ? progress + std::min(value, task.Value - progress) : progress;
}

}  // namespace

DailyTasksProgressStorage::DailyTasksProgressStorage(
    std::shared_ptr<IDailyTasksDataProvider> dataProvider,
    std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _dataProvider(std::move(dataProvider)), _playerPrefs(std::move(playerPrefs)) {}

void DailyTasksProgressStorage::Initialize() {
  _slots.Clear();
  const auto stored = services::LoadStored<StoredSlots>(*_playerPrefs, kPrefsKey, _unread);
  for (const auto& [rank, slot] : stored.value_or(StoredSlots())) {
    // A task gone from the catalogue leaves an empty slot, which can then be given a new one.
    const bool isKnown = slot && _dataProvider->HasDailyTask(slot->TaskId);
    _slots[rank] = isKnown ? std::make_shared<DailyTaskProgressData>(FromStored(*slot)) : nullptr;
  }
  // Ranks with nothing stored still get an entry, even on a first run, which also keeps SaveTasks
  // from taking the map for one not yet initialised.
  for (int rank = 1; rank <= RankCount; ++rank) {
    if (!_slots.Contains(rank)) {
      _slots[rank] = nullptr;
    }
  }
}

IDailyTasksProgressStorage::Progress DailyTasksProgressStorage::GetDailyTaskProgressDataByRank(
    int rank) const {
  const Progress* slot = _slots.Find(rank);
  return slot ? *slot : nullptr;
}

void DailyTasksProgressStorage::AddProgress(EDailyTasksType taskType, int value) {
  for (const auto& [rank, slot] : _slots) {
    if (!slot) {
      continue;
    }
    const DailyTaskData task = _dataProvider->GetDailyTaskById(slot->TaskId);
    if (task.Enabled && task.TaskType == taskType) {
      slot->Progress = ProgressAfter(task, slot->Progress, value);
    }
  }
}

void DailyTasksProgressStorage::SetDailyTaskProgressData(Progress progressData) {
  if (!progressData) {
    throw Error("Error. Setted progress data is null");
  }
  _slots[progressData->Rank] = progressData;
}

void DailyTasksProgressStorage::SaveTasks() {
  if (_slots.empty()) {
    return;
  }
  StoredSlots stored;
  for (const auto& [rank, slot] : _slots) {
    stored[rank] = slot ? std::optional(ToStored(*slot)) : std::nullopt;
  }
  services::SaveStored(*_playerPrefs, kPrefsKey, stored, _unread);
}

}  // namespace ringfall::liveops
