#pragma once

#include "kestrel/io/resources.h"
#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/task_slots.h"

namespace ringfall {

// An enabled task that pays 100 coins, and can be skipped for 50 after half an hour.
inline liveops::DailyTaskData TaskOf(int rank, liveops::EDailyTasksType type, int value) {
  return {.Id = rank * 100 + static_cast<int>(type),
          .Rank = rank,
          .RewardValue = 100,
          .SkipCost = 50,
          .SkipTimeMinutes = 30,
          .Value = value,
          .Enabled = true,
          .TaskType = type};
}

// Replaces the built-in table for the scenes that the current engine opens from now on.
inline void UseCatalogue(const std::vector<liveops::DailyTaskData>& tasks) {
  OrderedMap<int, liveops::DailyTaskData> table;
  for (const liveops::DailyTaskData& task : tasks) {
    table[task.Id] = task;
  }
  Resources::AddText("Jsons/DailyTasks", JsonMapper::Current().ToText(table));
}

inline std::shared_ptr<liveops::DailyTaskProgressData> SlotFor(const liveops::DailyTaskData& task,
                                                               int progress = 0) {
  return std::make_shared<liveops::DailyTaskProgressData>(
      liveops::DailyTaskProgressData{.Rank = task.Rank, .TaskId = task.Id, .Progress = progress});
}

}  // namespace ringfall
