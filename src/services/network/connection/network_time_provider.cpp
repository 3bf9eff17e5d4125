#include "services/network/connection/network_time_provider.h"

#include "services/network/network_client.h"
#include "services/network/relay_client.h"

namespace ringfall::services {

// Every room has a clock of its own.
RelayTimeProvider::RelayTimeProvider() {
  RelayClient::Current().OnJoinedRoom.Add(this, &RelayTimeProvider::Dispose);
}

double RelayTimeProvider::NetworkTime() {
  _lastTime = std::max(_lastTime, CheckTimeOweflow(NetworkClient::ServerTime()));
  return _lastTime;
}

// A small step back is only the clock being corrected.
double RelayTimeProvider::CheckTimeOweflow(double currentTime) const {
  while (_lastTime - currentTime > MaxTimeValue / 2) {
    currentTime += MaxTimeValue;
  }
  return currentTime;
}

}  // namespace ringfall::services
