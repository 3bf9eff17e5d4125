#pragma once

#include "kestrel/support/disposable.h"
#include "kestrel/support/handle.h"

namespace ringfall::services {

class INetworkTimeProvider : public virtual IDisposable {
 public:
  virtual double NetworkTimeToWrapAround() const = 0;
  // Seconds on the clock that the members of a room share. Within one room it never goes back.
  virtual double NetworkTime() = 0;
};

class RelayTimeProvider final : public INetworkTimeProvider, public Listener {
 public:
  static constexpr double MaxTimeValue = 4294967.295;

  RelayTimeProvider();

  double NetworkTimeToWrapAround() const override { return MaxTimeValue; }
  double NetworkTime() override;
  void Dispose() override { _lastTime = -1; }

 private:
  double CheckTimeOweflow(double currentTime) const;

  double _lastTime = -1;
};

}  // namespace ringfall::services
