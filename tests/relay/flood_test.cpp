#include <enet/enet.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "relay/loopback_socket.h"
#include "relay/relay_test.h"
#include "relay/server/server_thread.h"
#include "testing/long_form.h"

// Floods that a server on the open internet meets, sent to a server that runs in batches on a
// thread of its own, as a real one does.
namespace relay {
namespace {

using ringfall::Endurance;

// What a server on another thread has logged.
class SharedLog {
 public:
  Log Writer() {
    return [this](ELogLevel, const std::string& line) {
      const std::lock_guard lock(_mutex);
      _lines.push_back(line);
    };
  }

  size_t Count(std::string_view part) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::count_if(
        _lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};

class FloodTest : public RelayTest {
 protected:
  FloodTest() : _server(Settings({"127.0.0.1", 0}), _log.Writer()) {
    UseUdp();
    _address = _server.LocalAddress();
  }

  // From the connect until the server's handshake is answered.
  Millis TimeToOpen() {
    const auto start = Clock::now();
    const auto connection = _udp.Connect(_address, Millis(10000));
    for (;;) {
      if (const std::optional<LinkEvent> event = connection->Poll()) {
        EXPECT_EQ(event->Kind, LinkEvent::EKind::Opened);
        return Since(start);
      }
      std::this_thread::sleep_for(Millis(1));
    }
  }

  // Connects from `host`, to be serviced by the caller or never.
  ENetHost* ConnectFrom(const char* host, size_t count) {
    ENetAddress from{.port = 0};
    ENetAddress to{.port = _address.Port};
    enet_address_set_host_ip(&from, host);
    enet_address_set_host_ip(&to, "127.0.0.1");
    ENetHost* client = enet_host_create(&from, count, 1, 0, 0);
    EXPECT_TRUE(client) << host;
    _hosts.emplace_back(client);
    for (size_t i = 0; client && i < count; ++i) {
      EXPECT_TRUE(enet_host_connect(client, &to, 1, 0));
    }
    return client;
  }

  // Connects that never finish the handshake: nothing answers the server's reply.
  void ConnectHalfWay(const char* host, size_t count) {
    if (ENetHost* silent = ConnectFrom(host, count)) {
      enet_host_flush(silent);
    }
  }

  // True when the server answers within a second.
  bool IsAnswered(const char* host) {
    ENetHost* client = ConnectFrom(host, 1);
    ENetEvent event;
    for (const auto start = Clock::now(); client && Since(start) < Millis(1000);) {
      if (enet_host_service(client, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) {
        return true;
      }
    }
    return false;
  }

  SharedLog _log;
  ServerThread _server;
  std::vector<std::unique_ptr<ENetHost, HostDeleter>> _hosts;
};

// ENet reads at most 4,096 bytes of a datagram; larger ones used to end each batch of reading.
TEST_F(FloodTest, DatagramsTooLargeToReadHoldUpNoConnect) {
  const Socket junk;
  for (const size_t size : {4096, 4097, 4200, 65507}) {
    const Bytes datagram(size, 0x5A);
    for (int i = 0; i < 1000; ++i) {
      junk.SendTo(_address.Port, datagram);
    }
    const Millis waited = TimeToOpen();
    fmt::print("After 1000 datagrams of {} bytes, a connect was answered in {} ms\n", size,
               waited.count());
    EXPECT_LT(waited, Millis(50)) << size;
  }
}

TEST_F(FloodTest, TwoGamesPlayOnThroughAStreamOfOversizedDatagrams) {
  constexpr int kPerSecond = 300;
  const int count = Endurance<int>{900, 7500}.Chosen();
  TestClient& ann = ClientInNewRoom({}, "Ann");
  TestClient& bob = ClientInRoomOf(ann, "Bob");

  std::atomic<bool> isFlooding = true;
  const std::jthread flood([&, port = _address.Port] {
    const Socket junk;
    const Bytes datagram(4200, 0x5A);
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
      std::this_thread::sleep_until(start + i * std::chrono::microseconds(1000000 / kPerSecond));
      junk.SendTo(port, datagram);
    }
    isFlooding = false;
  });

  // Each sends an event every 20 ms and notes how late the other's arrive.
  std::map<const TestClient*, std::vector<Clock::time_point>> sentAt;
  Millis latest{0};
  for (TestClient* client : {&ann, &bob}) {
    const TestClient* other = client == &ann ? &bob : &ann;
    client->AfterEvent = [&, client, other] {
      const auto sent = sentAt[other].at(client->Events.back().Content.As<int>());
      latest = std::max(latest, Since(sent));
    };
  }
  const auto start = Clock::now();
  for (int i = 0; isFlooding; ++i) {
    for (TestClient* client : {&ann, &bob}) {
      sentAt[client].push_back(Clock::now());
      client->RaiseEvent(1, i, EReceivers::Others);
    }
    RunFor(Millis(20));
  }
  const size_t sent = sentAt[&ann].size();
  fmt::print("{} datagrams of 4200 bytes in {} ms; each game sent {} events\n", count,
             Since(start).count(), sent);
  RunUntil([&] {
    return !ann.Room() || !bob.Room() || (ann.Events.size() == sent && bob.Events.size() == sent);
  });
  fmt::print("The latest event arrived {} ms after it was sent\n", latest.count());
  EXPECT_LT(latest, Millis(1000));
  ASSERT_TRUE(ann.Room() && bob.Room());
  EXPECT_EQ(ann.Room()->Name(), bob.Room()->Name());
}

TEST_F(FloodTest, HalfOpenConnectsLeaveRoomForAPlayer) {
  constexpr int kAddresses = 16;
  const size_t perAddress = Settings().MaxPeersPerHost + 8;
  for (int i = 0; i < kAddresses; ++i) {
    ConnectHalfWay(fmt::format("127.0.0.{}", 2 + i).c_str(), perAddress);
  }
  TestClient& player = NewClient("Player");
  const auto start = Clock::now();
  player.ConnectToNameServer();
  RunUntil([&] { return player.State() != EClientState::ConnectingToNameServer; });
  const Millis waited = Since(start);
  fmt::print("During {} half-open connects, a player was {} after {} ms\n", kAddresses * perAddress,
             ToString(player.State()), waited.count());
  EXPECT_EQ(player.State(), EClientState::ConnectedToNameServer);
  EXPECT_LT(waited, Millis(1000));

  EXPECT_EQ(_log.Count("unfinished connects"), 1u);

  // A flooding address is refused until its own unfinished connects have given up.
  EXPECT_FALSE(IsAnswered("127.0.0.2"));
  std::this_thread::sleep_until(start + Millis(6500));
  EXPECT_TRUE(IsAnswered("127.0.0.2"));
  EXPECT_EQ(_log.Count("unfinished connects"), 1u);
}

}  // namespace
}  // namespace relay
