#pragma once

#include "services/plugins/analytics/analytics_parameters.h"

namespace ringfall::services {

struct TelemetryConfig {
  std::string ApiKey;
  int SessionTimeoutSec = 0;  // A longer pause begins a new session.
  bool Logs = false;          // Name each event in the engine's log too.
  bool HandleFirstActivationAsUpdate = false;
  bool StatisticsSending = false;
  bool LocationTracking = false;
};

// Where analytics end up. A real provider goes behind this interface.
class ITelemetryClient {
 public:
  virtual ~ITelemetryClient() = default;

  virtual void Activate(const TelemetryConfig& config) = 0;
  virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void ReportError(std::string_view name, std::string_view text) = 0;
  virtual void PauseSession() = 0;
  virtual void ResumeSession() = 0;
};

}  // namespace ringfall::services
