/*
 * Writes analytics to a local file as lines of JSON. Events, errors and session starts all pass
 * through Record, which drops them unless there is a folder and sending is on, and then through
 * Append. Sending is off by default, so nothing is written before Activate.
 */
#include "services/plugins/analytics/analytics_file.h"

#include <fmt/chrono.h>

#include <fstream>

#include "kestrel/support/clock.h"
#include "kestrel/support/json.h"
#include "kestrel/support/log.h"

namespace ringfall::services {
namespace {

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Current().UtcNow());
  return fmt::format("{:%FT%TZ}", fmt::gmtime(now));
}

}  // namespace

void AnalyticsFile::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (_config.Logs) {
    Log::Info("Analytics event: {}", name);
  }
  Record("event", name, parameters);
}

void AnalyticsFile::ReportError(std::string_view name, std::string_view text) {
  Record("error", name, {{"text", std::string(text)}});
}

void AnalyticsFile::PauseSession() {
  _pausedAt = Clock::Current().Seconds();
}

void AnalyticsFile::ResumeSession() {
  // With no pause so far, this is the first session. With a timeout of 10, a pause of exactly 10
  // seconds continues the session and one of 10.5 begins a new one.
  if (!_pausedAt || Clock::Current().Seconds() - *_pausedAt > _config.SessionTimeoutSec) {
    Record("session", "start", {});
  }
}

void AnalyticsFile::Record(std::string_view kind, std::string_view name,
                           const AnalyticsParameters& parameters) {
  if (_folder.empty() || !_config.StatisticsSending) {
    return;
  }
  // The kind becomes the key of the name, so a session start holds "session": "start".
  const Json record = Json::Object({{"time", Timestamp()},
                                    {std::string(kind), name},
                                    {"parameters", ParametersToJson(parameters)}});
  Append(record.Dump() + '\n');
}

void AnalyticsFile::Append(const std::string& line) {
  const std::filesystem::path file = _folder / "analytics.jsonl";
  std::error_code absent;
  // The new line counts too: 1048500 bytes and a line of 100 exceed the limit of 1048576, so the
  // file is moved away first. If the size cannot be read, as when there is no file yet, this step
  // is skipped.
  if (const auto size = std::filesystem::file_size(file, absent);
      !absent && size + line.size() > kMaxBytes) {
    std::filesystem::rename(file, _folder / "analytics.1.jsonl", absent);
  }
  std::ofstream stream(file, std::ios::app);
  // The flush makes a failed write show up here, and the exchange lets only the first failure be
  // logged.
  if (!(stream << line << std::flush) && !std::exchange(_hasWarned, true)) {
    Log::Warning("Warning. Cannot write {}.", file.string());
  }
}

}  // namespace ringfall::services
