#pragma once

#include <optional>

#include "kestrel/support/clock.h"
#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"
#include "liveops/daily_tasks/progress_storage.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::liveops {

class IDailyTasksDataProvider;

// What one slot holds. The rules read the catalogue's record, never the two copies kept here.
struct DailyTaskProgressData {
  int Rank = 0;
  int TaskId = 0;
  int Progress = 0;
  int TargetProgress = 0;
  bool FullValueForDone = false;
  // When the task was given out; cleared once it can be skipped.
  std::optional<DateTime> CreateTaskTime;
  // When the reward was paid. While it is set, the slot waits for its next task.
  std::optional<DateTime> StartTimerTime;

  bool operator==(const DailyTaskProgressData&) const = default;
};

// The catalogue has to be loaded first: a slot whose task is not in it reads as empty.
class DailyTasksProgressStorage final : public IDailyTasksProgressStorage {
 public:
  static constexpr int RankCount = 3;
  static constexpr std::string_view kPrefsKey = "dailyTaskProgress";

  using Inject = Needs<IDailyTasksDataProvider, services::IPlayerPrefsSecure>;
  DailyTasksProgressStorage(std::shared_ptr<IDailyTasksDataProvider> dataProvider,
                            std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  void Initialize() override;
  std::vector<Progress> GetDailyTaskProgressDatas() const override { return _slots.Values(); }
  Progress GetDailyTaskProgressDataByRank(int rank) const override;
  void AddProgress(EDailyTasksType taskType, int value) override;
  void SetDailyTaskProgressData(Progress progressData) override;
  // Does nothing before Initialize, so that a failed set-up cannot wipe the stored slots.
  void SaveTasks() override;

 private:
  std::shared_ptr<IDailyTasksDataProvider> _dataProvider;
  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  OrderedMap<int, Progress> _slots;
  // Stored slots that this version cannot read, written back until it fills them itself.
  services::StoredRemainder _unread;
};

}  // namespace ringfall::liveops
