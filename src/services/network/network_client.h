#pragma once

// The few things that the game takes straight from the current engine's multiplayer client.
namespace ringfall::services::NetworkClient {

// Seconds on the clock that the members of a room share. Unlike INetworkTimeProvider's, it may be
// corrected backwards by a little.
double ServerTime();
// The round trip to the server in milliseconds; 0 without a connection.
int Ping();

// Disconnects, which removes every network object at once. Until the next connect, properties are
// neither written nor read, and network objects are plain local copies.
void GoOffline();
bool IsOffline();

}  // namespace ringfall::services::NetworkClient
