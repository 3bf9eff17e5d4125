// Feeds arbitrary bytes to a server, a client or the lobby filter; the first byte says which. The
// rest is a list of steps: a control byte, a length byte, and a message of that length.
#include <cstdlib>

#include "relay/client/client.h"
#include "relay/server/server.h"
#include "relay/transport/memory_network.h"

namespace relay {
namespace {

const Address kAddress{"server", 1};
const RoomOptions kRoom{8, {{"C5", 1000}}, {"C4", "C5"}, {"timer"}};

void Ignore(ELogLevel, const std::string&) {}

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

void ForEachStep(ByteReader input, const std::function<void(uint8_t, ByteView)>& step) {
  while (input.Remaining() >= 2) {
    const auto control = input.Read<uint8_t>();
    const size_t length = input.Read<uint8_t>();
    step(control, input.Take(std::min(length, input.Remaining())));
  }
}

// Whatever the others send, an honest member must keep its room.
void AttackServer(ByteReader input) {
  MemoryNetwork network;
  Server server(network, {.Listen = kAddress}, &Ignore);
  IClientListener listener;
  Client honest(network, kAddress, listener, &Ignore);
  const auto settle = [&] {
    for (int round = 0; round < 2; ++round) {
      server.Update();
      honest.Update();
    }
  };
  honest.ConnectToNameServer();
  settle();
  honest.ConnectToRegion("eu");
  settle();
  honest.JoinLobby("");
  settle();
  honest.CreateRoom(kRoom);
  settle();

  const Request approach[] = {request::Hello{.Region = "eu"}, request::JoinLobby{},
                              request::JoinRandomRoom{}, request::CreateObject{1}};
  // Each peer starts from another stage.
  std::vector<std::unique_ptr<IConnection>> peers;
  for (const size_t stage : {0, 2, 4, 4}) {
    peers.push_back(network.Connect(kAddress, Millis(1000)));
    for (const Request& request : std::span(approach, stage)) {
      peers.back()->Send(Encode(request), EDelivery::Reliable);
    }
  }
  ForEachStep(input, [&](uint8_t control, ByteView message) {
    peers[control % peers.size()]->Send(message, EDelivery::Reliable);
    network.Advance(Millis(control * 10));
    settle();
    Check(honest.IsMaster());
  });
}

// Acts on the client from inside its notifications, too.
class Meddler final : public IClientListener {
 public:
  void Act(Client& client, uint8_t action) {
    _client = &client;
    _pending = action >> 4;
    Do(action & 15);
  }

  void OnJoinedRoom(ERoomRequest) override { React(); }
  void OnMasterSwitched(int) override { React(); }
  void OnRoomPropertiesChanged(const Properties&) override { React(); }
  void OnEvent(const notice::Event&) override { React(); }
  void OnObjectCreated(const notice::ObjectCreated&, const Player&) override { React(); }
  void OnObjectDestroyed(ObjectId, bool) override { React(); }

 private:
  void React() { Do(std::exchange(_pending, 0)); }

  void Do(int action) {
    const std::function<void()> actions[] = {
        [] {},
        [&] { _client->LeaveRoom(); },
        [&] { _client->JoinLobby(""); },
        [&] { _client->JoinRoom(""); },
        [&] { _client->CreateObject({}); },
        [&] {
          _client->DestroyObject({2, 1});
        },
        [&] { _client->SetRoomProperties(kRoom.InitialProperties); },
        [&] { _client->SetLocalPlayerProperties(kRoom.InitialProperties); },
        [&] { _client->SetQueueRunning(!_client->IsQueueRunning()); },
        [&] { _client->ConnectToNameServer(); },
        [&] { _client->ConnectToRegion("eu"); },
        [&] { _client->SetOfflineMode(true); },
    };
    actions[action % std::size(actions)]();
  }

  Client* _client = nullptr;
  int _pending = 0;
};

void AttackClient(ByteReader input) {
  MemoryNetwork network;
  const auto server = network.Listen({kAddress, 16});
  Meddler meddler;
  Client client(network, kAddress, meddler, &Ignore);
  client.RegisterRecordType('A', [](ByteView bytes) { return bytes.size() == 4; });
  PeerId peer = 0;
  const auto step = [&](uint8_t action, ByteView message) {
    meddler.Act(client, action);
    for (const LinkEvent& event : server->Receive()) {
      peer = std::max(peer, event.Peer);
    }
    server->Send({&peer, 1}, message, EDelivery::Reliable);
    client.Update();
    Check(!client.Room() == (client.State() != EClientState::Joined));
  };
  step(9, Encode(notice::Welcome{0, {{"eu"}}}));
  step(10, Encode(notice::Welcome{}));
  step(2, Encode(notice::LobbyJoined{}));
  step(3, Encode(notice::RoomJoined{.Members = {{1}, {2}}}));
  step(4, Encode(notice::ObjectCreated{{1, 1}}));
  ForEachStep(input, step);
}

void AttackFilter(ByteView text) {
  if (const auto filter = LobbyFilter::Parse(std::string(text.begin(), text.end()))) {
    filter->Accepts({{"C0", "text"}, {"C1", 1}, {"C2", 1.f}});
  }
}

}  // namespace
}  // namespace relay

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0) {
    const relay::ByteView rest(data + 1, size - 1);
    if (data[0] % 3 == 0) {
      relay::AttackServer(relay::ByteReader(rest));
    } else if (data[0] % 3 == 1) {
      relay::AttackClient(relay::ByteReader(rest));
    } else {
      relay::AttackFilter(rest);
    }
  }
  return 0;
}
