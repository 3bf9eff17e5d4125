#include <fmt/format.h>

#include "relay/protocol/codec.h"
#include "relay/relay_test.h"

namespace relay {
namespace {

using testing::HasSubstr;

Properties ManyKeys(int count, size_t textLength) {
  Properties properties;
  for (int i = 0; i < count; ++i) {
    properties.Set(fmt::format("key{}", i), std::string(textLength, 'x'));
  }
  return properties;
}

Bytes DeeplyNestedEvent() {
  Bytes bytes = Encode(request::RaiseEvent{});
  bytes.pop_back();
  const auto tableTag = static_cast<uint8_t>(Value(Table{}).Content().index());
  for (int depth = 0; depth < 10000; ++depth) {
    bytes.insert(bytes.end(), {tableTag, 0, 1, 0});
  }
  return bytes;
}

Bytes EventWithNotANumber() {
  Bytes bytes = Encode(request::RaiseEvent{.Content = 1.f});
  std::fill(bytes.end() - 4, bytes.end(), 0xFF);
  return bytes;
}

std::vector<Bytes> ManyObjects() {
  std::vector<Bytes> messages;
  for (uint16_t serial = 0; serial <= kMaxObjectsPerPlayer; ++serial) {
    messages.push_back(Encode(request::CreateObject{serial}));
  }
  return messages;
}

class HostileTest : public RelayTest {
 protected:
  // A peer without a client, which sends whatever it is told to.
  std::unique_ptr<IConnection> SneakInto(const TestClient& host) {
    auto peer = _memory.Connect(_address, Millis(30000));
    peer->Send(Encode(request::Hello{kProtocolVersion, "game", "1", "eu"}), EDelivery::Reliable);
    peer->Send(Encode(request::JoinLobby{"lobby"}), EDelivery::Reliable);
    peer->Send(Encode(request::JoinRoom{host.Room()->Name()}), EDelivery::Reliable);
    RunUntil([&] { return host.Room()->Players().size() == 2; });
    return peer;
  }
};

TEST_F(HostileTest, APeerThatBreaksTheRulesLosesOnlyItsOwnConnection) {
  StartServer();
  TestClient& host = ClientInNewRoom({.MasterKeys = {"timer"}});
  const uint16_t hostsObject = host.CreateObject({"Pilot"})->Serial;

  const std::pair<const char*, std::vector<Bytes>> offences[] = {
      {"cut short", {{}}},
      {"unknown tag", {{200}}},
      {"too large", {Bytes(kMaxRequestBytes + 1)}},
      {"nested too deeply", {DeeplyNestedEvent()}},
      {"not finite", {EventWithNotANumber()}},
      {"second hello", {Encode(request::Hello{})}},
      {"from the lobby", {Encode(request::CreateRoom{})}},
      {"only the master", {Encode(request::SetRoomProperties{{{"timer", 1.f}}})}},
      {"owns no such object", {Encode(request::DestroyObject{hostsObject})}},
      {"owns no such object", {Encode(request::Call{hostsObject})}},
      {"too many room properties", {Encode(request::SetRoomProperties{ManyKeys(17, 1)})}},
      {"property is too large", {Encode(request::SetRoomProperties{ManyKeys(1, 20000)})}},
      {"too large", {Encode(request::SetPlayerProperties{ManyKeys(4, 10000)})}},
      {"too many objects", ManyObjects()},
      {"too many messages", std::vector(5000, Encode(request::Stream{hostsObject}))},
  };
  for (const auto& [reason, messages] : offences) {
    const auto peer = SneakInto(host);
    _serverLog.clear();
    for (const Bytes& message : messages) {
      peer->Send(message, EDelivery::Reliable);
    }
    RunFor(Millis(50));
    EXPECT_THAT(_serverLog, HasSubstr(reason));
    ASSERT_TRUE(host.Room()) << reason;
    ASSERT_EQ(host.Room()->Players().size(), 1u) << reason;
  }
  EXPECT_TRUE(host.Room()->RoomProperties().empty());
  EXPECT_TRUE(host.Samples.empty() && host.Calls.empty() && host.Events.empty());

  for (const Request& early : {Request(request::AskTime{}), Request(request::SetNickname{"x"})}) {
    const auto peer = _memory.Connect(_address, Millis(30000));
    _serverLog.clear();
    peer->Send(Encode(early), EDelivery::Reliable);
    RunFor(Millis(50));
    EXPECT_THAT(_serverLog, HasSubstr("before the hello"));
  }
  EXPECT_EQ(_servers.front().PeerCount(), 1u);
}

// An unreliable event may come after its room was left: it is dropped without a word at each end,
// where a reliable one breaks the rules.
TEST_F(HostileTest, OnlyAnUnreliableEventMayComeFromOutsideARoom) {
  StartServer();
  TestClient& host = ClientInNewRoom();
  const auto peer = SneakInto(host);
  peer->Send(Encode(request::LeaveRoom{}), EDelivery::Reliable);
  RunUntil([&] { return host.Room()->Players().size() == 1; });
  _serverLog.clear();
  peer->Send(Encode(request::RaiseEvent{.Unreliable = true}), EDelivery::Unreliable);
  RunFor(Millis(50));
  EXPECT_EQ(_servers.front().PeerCount(), 2u);
  peer->Send(Encode(request::RaiseEvent{}), EDelivery::Reliable);
  RunFor(Millis(50));
  EXPECT_THAT(_serverLog, HasSubstr("not in a room"));
  EXPECT_EQ(_servers.front().PeerCount(), 1u);

  const auto server = _memory.Listen({{kServerAddress.Host, 0}, 100});
  _address = server->LocalAddress();
  TestClient& client = NewClient();
  client.ConnectToNameServer();
  RunFor(Millis(50));
  const PeerId link = server->Receive().back().Peer;
  server->Send({&link, 1}, Encode(notice::Event{.Sender = 1, .Unreliable = true}),
               EDelivery::Unreliable);
  RunFor(Millis(50));
  EXPECT_FALSE(client.DisconnectCause);
  server->Send({&link, 1}, Encode(notice::Event{.Sender = 1}), EDelivery::Reliable);
  Reach(client, EClientState::Disconnected);
  EXPECT_THAT(client.Logged, HasSubstr("broke the protocol"));
}

TEST_F(HostileTest, SilentDeafAndSurplusPeersAreDropped) {
  ServerSettings settings = Settings();
  settings.MaxPeersPerHost = 3;
  settings.MaxBacklogBytes = 100000;
  StartServer(settings);
  TestClient& host = ClientInNewRoom();
  const auto deaf = SneakInto(host);
  const auto silent = _memory.Connect(_address, Millis(30000));
  const auto surplus = _memory.Connect(_address, Millis(30000));
  for (int second = 0; second < 12; ++second) {
    host.RaiseEvent(1, std::string(20000, 'x'), EReceivers::Others);
    RunFor(Millis(1000));
  }
  EXPECT_THAT(_serverLog, HasSubstr("too many connections"));
  EXPECT_THAT(_serverLog, HasSubstr("never said hello"));
  EXPECT_THAT(_serverLog, HasSubstr("stopped reading"));
  EXPECT_EQ(_servers.front().PeerCount(), 1u);
  EXPECT_TRUE(host.Room());
}

TEST_F(HostileTest, AClientHangsUpOnAServerThatBreaksTheRules) {
  const auto server = _memory.Listen({kServerAddress, 100});
  const Bytes offences[] = {
      {200},
      Encode(notice::Welcome{0, {{"eu", "not an address"}}}),
      Encode(notice::RoomJoined{}),
      Encode(notice::PlayerLeft{1}),
  };
  for (const Bytes& offence : offences) {
    TestClient& client = NewClient();
    client.ConnectToNameServer();
    const PeerId peer = server->Receive().back().Peer;
    server->Send({&peer, 1}, offence, EDelivery::Reliable);
    Reach(client, EClientState::Disconnected);
    EXPECT_THAT(client.Logged, HasSubstr("broke the protocol"));
  }
}

}  // namespace
}  // namespace relay
