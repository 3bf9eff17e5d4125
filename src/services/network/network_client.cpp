/*
 * Passes calls on to the relay client and turns its time and ping into plain numbers, so callers
 * need no relay types.
 */
#include "services/network/network_client.h"

#include "services/network/relay_client.h"

namespace ringfall::services {

double NetworkClient::ServerTime() {
  return ToSeconds(Relay().Time());
}

int NetworkClient::Ping() {
  return static_cast<int>(Relay().Ping().count());
}

void NetworkClient::GoOffline() {
  Relay().SetOfflineMode(true);
}

bool NetworkClient::IsOffline() {
  return Relay().IsOffline();
}

}  // namespace ringfall::services
