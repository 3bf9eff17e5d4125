#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>

#include "relay/client/client.h"
#include "relay/server/server.h"
#include "relay/transport/memory_network.h"
#include "relay/transport/udp_network.h"

namespace relay {

inline const Address kServerAddress{"127.0.0.1", 5000};

// For tests against a server that runs in real time, on a thread of its own.
using Clock = std::chrono::steady_clock;

inline Millis Since(Clock::time_point start) {
  return std::chrono::duration_cast<Millis>(Clock::now() - start);
}

// A client that keeps a diary of what it is told.
class TestClient final : public IClientListener, public Client {
 public:
  TestClient(INetwork& network, const Address& server, const std::string& nickname);

  std::vector<std::string> TakeDiary() { return std::exchange(Diary, {}); }

  std::vector<std::string> Diary;
  std::vector<notice::Event> Events;
  std::vector<notice::Stream> Samples;
  std::vector<notice::Call> Calls;
  std::string Logged;
  std::optional<EDisconnectCause> DisconnectCause;
  std::function<void()> AfterEvent = [] {};

 private:
  void OnDisconnected(EDisconnectCause cause) override { DisconnectCause = cause; }
  void OnRoomRequestFailed(ERoomRequest, const std::string& reason) override;
  void OnPlayerEntered(int player) override;
  void OnPlayerLeft(int player) override;
  void OnMasterSwitched(int master) override;
  void OnRoomPropertiesChanged(const Properties& changes) override;
  void OnEvent(const notice::Event& event) override;
  void OnObjectCreated(const notice::ObjectCreated& created, const Player& owner) override;
  void OnObjectDestroyed(ObjectId id, bool isLocal) override;
  void OnStream(const notice::Stream& stream) override { Samples.push_back(stream); }
  void OnCall(const notice::Call& call) override { Calls.push_back(call); }
};

// A server and its clients, on the stepped in-memory network unless told to use UDP.
class RelayTest : public testing::Test {
 protected:
  static ServerSettings Settings(Address listen = kServerAddress);

  void UseUdp() { _network = &_udp; }
  void StartServer(ServerSettings settings = Settings());

  TestClient& NewClient(const std::string& nickname = "Somebody");
  TestClient& ClientInLobby(const std::string& nickname = "Somebody");
  TestClient& ClientInNewRoom(RoomOptions options = {}, const std::string& nickname = "Host");
  TestClient& ClientInRoomOf(const TestClient& host, const std::string& nickname = "Guest");

  // Both throw when it takes too long.
  void RunUntil(const std::function<bool()>& isDone);
  void Reach(const Client& client, EClientState state);
  void RunFor(Millis time);

  MemoryNetwork _memory;
  UdpNetwork _udp;
  INetwork* _network = &_memory;
  std::list<Server> _servers;
  // Where new clients connect to.
  Address _address = kServerAddress;
  std::string _serverLog;
  std::list<TestClient> _clients;
};

}  // namespace relay
