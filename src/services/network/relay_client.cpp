/*
 * Carries the relay library's callbacks over to the events of RelayClient and drives the library
 * from the engine's frame and pause hooks. A notification enters through Forwarder, which raises
 * the event of the same name on its owner. The log function defined last is handed to the
 * library's client as its log output.
 */
#include "services/network/relay_client.h"

#include "kestrel/support/log.h"
#include "relay/transport/memory_network.h"

namespace ringfall::services {

// RelayClient can't implement the listener itself: its events bear the names of these callbacks,
// and a class can't declare a data member and a method of one name.
class RelayClient::Forwarder final : public relay::IClientListener {
 public:
  explicit Forwarder(RelayClient& to) : _to(to) {}

  void OnDisconnected(relay::EDisconnectCause cause) override { _to.OnDisconnected(cause); }
  void OnJoinedRoom(relay::ERoomRequest request) override { _to.OnJoinedRoom(request); }
  // The message text is dropped here, so subscribers learn only which request failed.
  void OnRoomRequestFailed(relay::ERoomRequest request, const std::string&) override {
    _to.OnRoomRequestFailed(request);
  }
  void OnPlayerEntered(int player) override { _to.OnPlayerEntered(player); }
  void OnPlayerLeft(int player) override { _to.OnPlayerLeft(player); }
  void OnMasterSwitched(int master) override { _to.OnMasterSwitched(master); }
  void OnRoomPropertiesChanged(const relay::Properties& changes) override {
    _to.OnRoomPropertiesChanged(changes);
  }
  void OnPlayerPropertiesChanged(int player, const relay::Properties& changes) override {
    _to.OnPlayerPropertiesChanged(player, changes);
  }
  void OnEvent(const relay::notice::Event& event) override { _to.OnEvent(event); }
  void OnObjectCreated(const relay::notice::ObjectCreated& created,
                       const relay::Player& owner) override {
    _to.OnObjectCreated(created, owner);
  }
  void OnObjectDestroyed(relay::ObjectId id, bool isLocal) override {
    _to.OnObjectDestroyed(id, isLocal);
  }
  void OnStream(const relay::notice::Stream& stream) override { _to.OnStream(stream); }
  void OnCall(const relay::notice::Call& call) override { _to.OnCall(call); }

 private:
  RelayClient& _to;
};

// _client is built from references to the other two, so it must stay declared after them: it is
// then made last and destroyed first.
RelayClient::RelayClient(std::shared_ptr<relay::INetwork> network, relay::Address nameServer)
    : _network(std::move(network)),
      _forwarder(std::make_unique<Forwarder>(*this)),
      _client(*_network, std::move(nameServer), *_forwarder, &WriteRelayLog) {}

RelayClient::RelayClient() : RelayClient(std::make_shared<relay::MemoryNetwork>(), {"nowhere"}) {}

// Defined here because destroying the unique_ptr needs Forwarder complete, and the header only
// declares it.
RelayClient::~RelayClient() = default;

void RelayClient::OnPhase(EFramePhase phase, float) {
  if (phase == EFramePhase::Input) {
    _client.Update();
  }
}

void RelayClient::OnPause(bool isPaused) {
  _client.SetInBackground(isPaused);
}

void WriteRelayLog(relay::ELogLevel level, const std::string& line) {
  if (level == relay::ELogLevel::Error) {
    Log::Error(line);
  } else if (level == relay::ELogLevel::Warning) {
    Log::Warning("Warning. {}", line);
  } else {
    Log::Info(line);
  }
}

}  // namespace ringfall::services
