#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"
#include "services/plugins/analytics/analytics_parameters.h"

namespace ringfall::services {

// The way out for analytics. Features send their events through liveops::IAnalyticsEvents.
class IAnalytics : public core::IApplicationPauseListener, public virtual IDisposable {
 public:
  virtual void Initialize() = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void Log(std::string_view message, const AnalyticsParameters& parameters) = 0;
};

}  // namespace ringfall::services
