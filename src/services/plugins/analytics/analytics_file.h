#pragma once

#include <filesystem>
#include <optional>

#include "services/plugins/analytics/telemetry_client.h"

namespace ringfall::services {

// Keeps analytics on this machine: one line of JSON for each event, error and session start, in
// "analytics.jsonl" in the data folder. A full file replaces the one before it,
// "analytics.1.jsonl".
class AnalyticsFile final : public ITelemetryClient {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  // With an empty folder nothing is written.
  explicit AnalyticsFile(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void Activate(const TelemetryConfig& config) override { _config = config; }
  void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void ReportError(std::string_view name, std::string_view text) override;
  void PauseSession() override;
  void ResumeSession() override;

 private:
  void Record(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters);
  void Append(const std::string& line);

  std::filesystem::path _folder;
  TelemetryConfig _config;
  std::optional<double> _pausedAt;  // The device clock's seconds.
  bool _hasWarned = false;
};

}  // namespace ringfall::services
