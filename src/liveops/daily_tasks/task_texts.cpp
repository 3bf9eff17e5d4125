/*
 * Turns a task's progress and a remaining time into the text and numbers the player sees, with no
 * state of its own.
 */
#include "liveops/daily_tasks/task_texts.h"

#include "liveops/daily_tasks/data_provider.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {

DailyTaskStatus DescribeTask(const DailyTaskData& task, int progress,
                             const services::ITranslator& translator) {
  const bool isCompleted = progress >= task.Value;
  // A full-value task counts as one step, so with Value 5 it reads 0/1 or 1/1, not 0/5.
  const int reached = task.FullValueForDone ? int{isCompleted} : progress;
  const int target = task.FullValueForDone ? 1 : task.Value;
  // Completed tasks skip the division, which keeps the bar at 1 past the target and avoids
  // dividing by a Value of 0.
  return {.Caption = Fill(translator.Get("DailyTasks/" + EnumName(task.TaskType)), task.Value),
          .ProgressText = fmt::format("{}/{}", reached, target),
          .Fill = isCompleted ? 1 : static_cast<float>(reached) / static_cast<float>(target),
          .IsCompleted = isCompleted};
}

std::string CountdownToString(std::chrono::milliseconds remaining) {
  const std::chrono::hh_mm_ss time(remaining % std::chrono::days(1));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace ringfall::liveops
