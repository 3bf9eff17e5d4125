/*
 * Connects the game to a telemetry client: it forwards events and pauses, and turns kept crash
 * reports and logged exceptions into errors. Initialize activates the client before it sends
 * anything, and from then on log messages arrive through HandleLog until Dispose removes it.
 */
#include "services/plugins/analytics/telemetry_controller.h"

#include <fmt/chrono.h>

#include "kestrel/io/crash_reports.h"

namespace ringfall::services {
namespace {

// How the engine logs an exception that it has caught.
constexpr std::string_view kExceptionPrefix = "Exception: ";

}  // namespace

TelemetryController::TelemetryController(std::string apiKey,
                                         std::shared_ptr<ITelemetryClient> client)
    : _apiKey(std::move(apiKey)), _client(std::move(client)) {}

void TelemetryController::Initialize() {
  // Has to come first: AnalyticsFile, for one, drops every record until StatisticsSending is on.
  _client->Activate({.ApiKey = _apiKey,
                     .SessionTimeoutSec = SessionTimeoutSec,
                     .Logs = true,
                     .HandleFirstActivationAsUpdate = false,
                     .StatisticsSending = true,
                     .LocationTracking = false});
  ReportCrashes();
  kestrel::Log::Current().OnMessage.Add(this, &TelemetryController::HandleLog);
  // No pause has been passed on yet at startup, so AnalyticsFile records its first session start
  // here.
  _client->ResumeSession();
}

void TelemetryController::Log(std::string_view message, const AnalyticsParameters& parameters) {
  _client->ReportEvent(message, parameters);
}

void TelemetryController::OnApplicationPause(bool pauseStatus) {
  // Stores the new state and compares it with the old one, so a repeated notice is ignored: from
  // false, the calls true, true, false give one pause and one resume.
  if (std::exchange(_actualPauseStatus, pauseStatus) == pauseStatus) {
    return;
  }
  if (pauseStatus) {
    _client->PauseSession();
  } else {
    _client->ResumeSession();
  }
}

void TelemetryController::Dispose() {
  kestrel::Log::Current().OnMessage.Remove(this, &TelemetryController::HandleLog);
}

void TelemetryController::ReportCrashes() {
  const CrashReports& reports = CrashReports::Current();
  for (const CrashReport& report : reports.Kept()) {
    const std::tm time = fmt::localtime(std::chrono::system_clock::to_time_t(report.Time));
    _client->ReportError("Crash", fmt::format("Time: {:%F %T}\nText: {}", time, report.Text));
    // Removed only after it was reported, so a report whose sending throws is kept.
    reports.Remove(report);
  }
}

// An exception carries no stack trace by the time it is caught, so the error has no text.
void TelemetryController::HandleLog(ELogLevel level, std::string_view message) {
  // Other errors are not sent. The test also ends the matter when the client itself logs: a
  // warning from AnalyticsFile about a failed write does not lead to another report.
  if (level == ELogLevel::Error && message.starts_with(kExceptionPrefix)) {
    _client->ReportError(message, "");
  }
}

}  // namespace ringfall::services
