/*
 * Builds the list of open tasks for a match's results and sends it to the view as one Show event.
 * Slots come from the storage, their rules from the catalogue, and DescribeTask joins the two into
 * display text.
 */
#include "liveops/daily_tasks/tasks_summary.h"

#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/task_slots.h"
#include "liveops/daily_tasks/task_texts.h"

namespace ringfall::liveops {

DailyTasksSummary::DailyTasksSummary(std::shared_ptr<IDailyTasksDataProvider> catalogue,
                                     std::shared_ptr<IDailyTasksProgressStorage> storage,
                                     std::shared_ptr<services::ITranslator> translator)
    : _catalogue(std::move(catalogue)),
      _storage(std::move(storage)),
      _translator(std::move(translator)) {}

void DailyTasksSummary::Show() {
  std::vector<DailyTaskStatus> tasks;
  for (const auto& slot : _storage->GetDailyTaskProgressDatas()) {
    // A set StartTimerTime means the reward is already paid, so the task is no longer open.
    if (!slot || slot->StartTimerTime) {
      continue;
    }
    if (const DailyTaskData task = _catalogue->GetDailyTaskById(slot->TaskId); task.Enabled) {
      tasks.push_back(DescribeTask(task, slot->Progress, *_translator));
    }
  }
  _binder->InvokeEvent(LogicUnit::Show, std::move(tasks));
}

}  // namespace ringfall::liveops
