#pragma once

#include <memory>

#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"
#include "relay/client/client.h"

namespace ringfall::services {

// The engine's multiplayer client: updates it at the start of every frame and turns its
// notifications into events. The game uses it through the interfaces of this folder.
class RelayClient final : public Service<RelayClient> {
 public:
  // Install it before the game starts. Without that, the client is on a network with no server.
  RelayClient(std::shared_ptr<relay::INetwork> network, relay::Address nameServer);
  RelayClient();
  ~RelayClient() override;

  relay::Client& Client() { return _client; }

  void OnPhase(EFramePhase phase, float deltaTime) override;
  void OnPause(bool isPaused) override;

  Event<relay::EDisconnectCause> OnDisconnected;
  Event<relay::ERoomRequest> OnJoinedRoom;
  Event<relay::ERoomRequest> OnRoomRequestFailed;
  Event<int> OnPlayerEntered;
  Event<int> OnPlayerLeft;
  Event<int> OnMasterSwitched;
  Event<const relay::Properties&> OnRoomPropertiesChanged;
  Event<int, const relay::Properties&> OnPlayerPropertiesChanged;
  Event<const relay::notice::Event&> OnEvent;
  Event<const relay::notice::ObjectCreated&, const relay::Player&> OnObjectCreated;
  Event<relay::ObjectId, bool> OnObjectDestroyed;
  Event<const relay::notice::Stream&> OnStream;
  Event<const relay::notice::Call&> OnCall;

 private:
  class Forwarder;

  std::shared_ptr<relay::INetwork> _network;
  std::unique_ptr<Forwarder> _forwarder;
  relay::Client _client;
};

inline relay::Client& Relay() {
  return RelayClient::Current().Client();
}

// From milliseconds of the room's clock.
inline double ToSeconds(uint32_t time) {
  return time / 1000.0;
}

// Writes a line of a relay client or server into the current engine's log.
void WriteRelayLog(relay::ELogLevel level, const std::string& line);

}  // namespace ringfall::services
