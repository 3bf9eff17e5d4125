#pragma once

#include <chrono>
#include <string>

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::liveops {

struct DailyTaskData;

// How far a task has come, as the player reads it.
struct DailyTaskStatus {
  std::string Caption;
  std::string ProgressText;
  float Fill = 0;
  bool IsCompleted = false;
};

DailyTaskStatus DescribeTask(const DailyTaskData& task, int progress,
                             const services::ITranslator& translator);
// "23:59:59"; whole days are left out.
std::string CountdownToString(std::chrono::milliseconds remaining);

}  // namespace ringfall::liveops
