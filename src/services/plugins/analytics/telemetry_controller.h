/*
 * Declares the IAnalytics implementation that works over a shared ITelemetryClient. The
 * one-argument Log goes to the one with parameters, so an event has a single place where it is
 * handled.
 */
#pragma once

#include "kestrel/support/log.h"
#include "services/plugins/analytics/analytics.h"
#include "services/plugins/analytics/telemetry_client.h"

namespace ringfall::services {

// Forwards events, and reports earlier runs' crashes and this run's exceptions as errors.
class TelemetryController final : public IAnalytics, public Listener {
 public:
  static constexpr int SessionTimeoutSec = 10;

  TelemetryController(std::string apiKey, std::shared_ptr<ITelemetryClient> client);

  void Initialize() override;
  void Log(std::string_view message) override { Log(message, {}); }
  void Log(std::string_view message, const AnalyticsParameters& parameters) override;
  void OnApplicationPause(bool pauseStatus) override;
  void Dispose() override;

 private:
  void ReportCrashes();
  void HandleLog(ELogLevel level, std::string_view message);

  std::string _apiKey;
  // Shared ownership keeps the client alive for as long as this controller holds it.
  std::shared_ptr<ITelemetryClient> _client;
  // Starts false, so a new controller counts as not paused.
  bool _actualPauseStatus = false;
};

}  // namespace ringfall::services
