/*
 * Converts a task slot to and from the form kept in the store, where the two moments become text
 * and the other fields are copied as they are. Both directions work in UTC, so a stored moment
 * comes back the same whatever the device's time zone is, less any fraction of a second.
 */
#include "liveops/daily_tasks/stored_slot.h"

#include <fmt/chrono.h>

#include <iomanip>
#include <sstream>

namespace ringfall::liveops {
namespace {

using std::chrono::system_clock;

std::optional<std::string> WriteMoment(const std::optional<DateTime>& moment) {
  if (!moment) {
    return std::nullopt;
  }
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(system_clock::to_time_t(*moment)));
}

std::optional<DateTime> ReadMoment(const std::optional<std::string>& text) {
  if (!text) {
    return std::nullopt;
  }
  std::tm fields{};
  std::istringstream stream(*text);
  stream >> std::get_time(&fields, "%m/%d/%Y %H:%M:%S");
  // A failed parse gives 0, the start of 1970, and so a timer long over; absent text was returned
  // above as no timer at all.
  return DateTime(std::chrono::seconds(stream ? timegm(&fields) : 0));
}

}  // namespace

StoredSlot ToStored(const DailyTaskProgressData& slot) {
  return {.Rank = slot.Rank,
          .TaskId = slot.TaskId,
          .Progress = slot.Progress,
          .TargetProgress = slot.TargetProgress,
          .FullValueForDone = slot.FullValueForDone,
          .CreateTaskTime = WriteMoment(slot.CreateTaskTime),
          .StartTimerTime = WriteMoment(slot.StartTimerTime)};
}

DailyTaskProgressData FromStored(const StoredSlot& slot) {
  return {.Rank = slot.Rank,
          .TaskId = slot.TaskId,
          .Progress = slot.Progress,
          .TargetProgress = slot.TargetProgress,
          .FullValueForDone = slot.FullValueForDone,
          .CreateTaskTime = ReadMoment(slot.CreateTaskTime),
          .StartTimerTime = ReadMoment(slot.StartTimerTime)};
}

}  // namespace ringfall::liveops
