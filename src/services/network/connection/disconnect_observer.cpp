/*
 * Turns two signals into one callback: the relay client's notice of a lost connection, and a ping
 * that WatchPing, run by the host's updates, finds too high for too long.
 */
#include "services/network/connection/disconnect_observer.h"

#include "kestrel/support/math.h"
#include "services/network/network_client.h"
#include "services/network/relay_client.h"
#include "services/network/relay_service.h"

namespace ringfall::services {

RelayDiconnectObserver::RelayDiconnectObserver(RelayService& host) {
  host.OnUpdate.Add(this, &RelayDiconnectObserver::WatchPing);
  RelayClient::Current().OnDisconnected.Add(this, [this](relay::EDisconnectCause cause) {
    if (cause == relay::EDisconnectCause::Lost) {
      _onDisconnect();
    }
  });
}

void RelayDiconnectObserver::SetMaxPingForDisconnect(int maxPing, float timeOut) {
  _maxPing = maxPing;
  _pingWaitTimeout = timeOut;
}

void RelayDiconnectObserver::SetDisconnectBackgroundTimeout(float timeout) {
  const relay::Millis limit(RoundToInt(timeout * 1000.0));
  // Relies on RoundToInt to cap what does not fit at the int's maximum, which means never; 60
  // seconds give 60000.
  const bool isNever = limit.count() == std::numeric_limits<int>::max();
  Relay().SetBackgroundTimeout(isNever ? std::nullopt : std::optional(limit));
}

void RelayDiconnectObserver::WatchPing(float deltaTime) {
  if (!_disconnectByPingEnable) {
    return;
  }
  // With a limit of 200 and a time-out of 5, the first ping of 200 starts the timer at 5, later
  // ones take off the frame time, and one of 199 clears it.
  if (NetworkClient::Ping() < _maxPing) {
    _pingWaitTimer.reset();
  } else if (!_pingWaitTimer) {
    _pingWaitTimer = _pingWaitTimeout;
  } else if ((*_pingWaitTimer -= deltaTime) <= 0) {
    _pingWaitTimer.reset();
    // Comes before the callback, so that the callback can switch the watch on again.
    _disconnectByPingEnable = false;
    _onDisconnect();
  }
}

}  // namespace ringfall::services
