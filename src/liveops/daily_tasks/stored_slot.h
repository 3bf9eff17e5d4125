#pragma once

#include "kestrel/support/json_mapper.h"
#include "liveops/daily_tasks/task_slots.h"

namespace ringfall::liveops {

// A slot as the store keeps it. Moments read "07/21/2019 18:04:09", without a time zone.
struct StoredSlot {
  int Rank = 0;
  int TaskId = 0;
  int Progress = 0;
  int TargetProgress = 0;
  bool FullValueForDone = false;
  std::optional<std::string> CreateTaskTime;
  std::optional<std::string> StartTimerTime;
  KESTREL_JSON(Rank, TaskId, Progress, TargetProgress, FullValueForDone, CreateTaskTime,
               StartTimerTime);
};

StoredSlot ToStored(const DailyTaskProgressData& slot);
// A moment that cannot be read counts as long ago, so that its timer ends.
DailyTaskProgressData FromStored(const StoredSlot& slot);

}  // namespace ringfall::liveops
