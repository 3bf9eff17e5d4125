#pragma once

#include <optional>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"

namespace ringfall::services {

class RelayService;

// Tells of a connection that was lost or has lagged for too long. A disconnect that the game asked
// for, and an attempt to connect that failed, are not losses.
class INetworkDiconnectObserver : public virtual IDisposable {
 public:
  // A ping of `maxPing` milliseconds or more, for `timeOut` seconds on end, counts as a loss.
  virtual void SetMaxPingForDisconnect(int maxPing, float timeOut) = 0;
  // Seconds; the largest float stands for never.
  virtual void SetDisconnectBackgroundTimeout(float timeout) = 0;
  // The watch switches itself off when it reports.
  virtual void SetDisconnectByPingEnable(bool enable) = 0;
  virtual void SetDisconnectCallback(Delegate<> onDisconnect) = 0;
};

class RelayDiconnectObserver final : public INetworkDiconnectObserver, public Listener {
 public:
  static constexpr int DefaultPingForDisconnect = 200;

  explicit RelayDiconnectObserver(RelayService& host);

  void SetMaxPingForDisconnect(int maxPing, float timeOut) override;
  void SetDisconnectBackgroundTimeout(float timeout) override;
  void SetDisconnectByPingEnable(bool enable) override { _disconnectByPingEnable = enable; }
  void SetDisconnectCallback(Delegate<> onDisconnect) override { _onDisconnect = onDisconnect; }
  void Dispose() override { _onDisconnect = nullptr; }

 private:
  void WatchPing(float deltaTime);

  Delegate<> _onDisconnect;
  int _maxPing = DefaultPingForDisconnect;
  float _pingWaitTimeout = 0;
  // Empty while the ping is below the limit.
  std::optional<float> _pingWaitTimer;
  bool _disconnectByPingEnable = false;
};

}  // namespace ringfall::services
