/*
 * Loads the catalogue of daily tasks from a JSON table and answers queries by id and rank. The
 * table's keys are text and become numeric ids on loading; a bad key stops the load. Queries
 * return copies, so callers cannot alter the catalogue.
 */
#include "liveops/daily_tasks/data_provider.h"

#include "core/providers/json_table.h"
#include "kestrel/support/random.h"

namespace ringfall::liveops {

DailyTasksDataProvider::DailyTasksDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resources)
    : _resources(std::move(resources)) {}

void DailyTasksDataProvider::LoadData(std::string_view jsonPath) {
  using Table = OrderedMap<std::string, DailyTaskData>;
  // Filled aside and moved in at the end, so a load that throws leaves the earlier catalogue
  // whole.
  OrderedMap<int, DailyTaskData> tasks;
  for (const auto& [key, task] : core::LoadTable<Table>(*_resources, jsonPath)) {
    const std::optional<int> id = ParseInt(key);
    // Repeats are looked for among the parsed ids, so two keys that differ as text but give the
    // same number are refused too.
    if (!id || tasks.Contains(*id)) {
      throw Error("Error. \"{}\" is no task id, or a repeated one. (in {})", key, jsonPath);
    }
    tasks[*id] = task;
  }
  _tasks = std::move(tasks);
}

std::vector<DailyTaskData> DailyTasksDataProvider::GetDailyTasksByRank(int rank) const {
  std::vector<DailyTaskData> tasks = GetAllDailyTasks();
  std::erase_if(tasks, [rank](const DailyTaskData& task) { return task.Rank != rank; });
  return tasks;
}

std::optional<DailyTaskData> DailyTasksDataProvider::GetRandomDailyTaskByRank(int rank) const {
  // A rank without tasks gives an empty list, and so no task.
  return PickRandomTask(GetDailyTasksByRank(rank));
}

DailyTaskData DailyTasksDataProvider::GetDailyTaskById(int id) const {
  if (const DailyTaskData* task = _tasks.Find(id)) {
    return *task;
  }
  throw Error("Error. Not found daily task data, by id: {}", id);
}

std::optional<DailyTaskData> PickRandomTask(const std::vector<DailyTaskData>& tasks) {
  // The empty list is handled first, as there is nothing to pick from it.
  return tasks.empty() ? std::nullopt : std::optional(Random::Current().Pick(tasks));
}

}  // namespace ringfall::liveops
