#pragma once

#include <optional>

#include "kestrel/scene/routine.h"
#include "kestrel/support/clock.h"
#include "kestrel/support/container.h"

namespace ringfall::core {

class IKestrelAPI;

class IKestrelTimeProvider {
 public:
  virtual ~IKestrelTimeProvider() = default;

  // Asks a web server for the time, and returns at once.
  virtual void SyncDateTimeFromServer() = 0;
  // Game time, in seconds since the start.
  virtual float Time() const = 0;
  // The device's local time or, once a server has answered, the server's time in UTC.
  virtual kestrel::DateTime DateTime() const = 0;
};

class KestrelKestrelTimeProvider final : public IKestrelTimeProvider, public Listener {
 public:
  using Inject = Needs<IKestrelAPI>;
  explicit KestrelKestrelTimeProvider(std::shared_ptr<IKestrelAPI> api) : _api(std::move(api)) {}

  void SyncDateTimeFromServer() override;
  float Time() const override;
  kestrel::DateTime DateTime() const override;

 private:
  Routine Synchronize();

  std::shared_ptr<IKestrelAPI> _api;
  // The device's time less the server's.
  std::optional<std::chrono::milliseconds> _timeDiff;
};

}  // namespace ringfall::core
