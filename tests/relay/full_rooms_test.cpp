#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

#include "relay/protocol/codec.h"
#include "relay/relay_test.h"
#include "relay/server/server_thread.h"
#include "testing/long_form.h"
#include "testing/memory_cap.h"

// Rooms whose properties are full to the limits, and whose members change them as fast as they
// are allowed, beside a player who comes in to play: a server that runs in batches on a thread
// of its own must serve the player as if the rooms were empty.
namespace relay {
namespace {

using ringfall::Endurance;
using ringfall::MemoryCap;

constexpr size_t kMembers = 16;
// Just under the allowance of messages.
constexpr double kChangesPerSecond = 900;
constexpr size_t kFullValueBytes = 16000;
// As many as fit into one request.
constexpr size_t kValuesPerRequest = 3;
// Sixteen full rooms take a few megabytes, and the whole test some twenty; under the sanitizers,
// which hold on to freed memory for a while, it grows by half a gigabyte.
constexpr size_t kAllowedGrowthBytes = size_t{1024} << 20;
constexpr Millis kEventPeriod{20};
constexpr Millis kWarmUp{1000};
// How long the player waits for any one answer.
constexpr Millis kPatience{10000};

std::vector<std::string> Keys(const char* prefix, size_t count) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < count; ++i) {
    keys.push_back(fmt::format("{}{}", prefix, i));
  }
  return keys;
}

// Every lobby key and master key that a room may have, and as many others as it may hold.
RoomOptions FullRoomOptions() {
  return {.MaxPlayers = 2,
          .InitialProperties = {{"C4", "FALSE"}},
          .LobbyKeys = Keys("C", kMaxLobbyKeys),
          .MasterKeys = Keys("m", kMaxMasterKeys)};
}

// The requests that fill a room made with FullRoomOptions.
std::vector<Bytes> Filling() {
  std::vector<std::string> keys = Keys("m", kMaxMasterKeys);
  std::ranges::copy(Keys("u", kMaxUndeclaredKeys), std::back_inserter(keys));
  std::vector<Bytes> requests;
  for (size_t first = 0; first < keys.size(); first += kValuesPerRequest) {
    request::SetRoomProperties request;
    for (size_t i = first; i < std::min(keys.size(), first + kValuesPerRequest); ++i) {
      request.Changes.Set(keys[i], std::string(kFullValueBytes, 'x'));
    }
    requests.push_back(Encode(request));
  }
  return requests;
}

// The members, each the master of a room of its own, played at the level of the protocol on a
// thread of their own, so that their pace does not hang on the player's.
class FullRooms {
 public:
  FullRooms(Address server, const MemoryCap& cap)
      : _cap(cap), _thread([this, server](const std::stop_token& stop) { Play(server, stop); }) {}

  // Once every room is full, the members begin to change a lobby property.
  bool AreFull() const { return _areFull; }
  std::string Fault() const {
    const std::lock_guard lock(_mutex);
    return _fault;
  }
  // Gives how many changes each member sent.
  uint64_t Stop() {
    _thread.request_stop();
    _thread.join();
    return _changes;
  }

 private:
  struct Member {
    std::unique_ptr<IConnection> Link;
    size_t Accepted = 0;
  };

  void Play(const Address& server, const std::stop_token& stop) {
    UdpNetwork network;
    std::vector<Member> members(kMembers);
    const std::vector<Bytes> filling = Filling();
    for (Member& member : members) {
      member.Link = network.Connect(server, Millis(30000));
      while (!stop.stop_requested() && !Drain(member) && Fault().empty()) {
        std::this_thread::sleep_for(Millis(1));
      }
      for (const Request& request : {Request(request::Hello{kProtocolVersion, "game", "1", "eu"}),
                                     Request(request::JoinLobby{"lobby"}),
                                     Request(request::CreateRoom{FullRoomOptions()})}) {
        member.Link->Send(Encode(request), EDelivery::Reliable);
      }
      for (const Bytes& request : filling) {
        member.Link->Send(request, EDelivery::Reliable);
      }
    }
    const auto isFull = [&](Member& member) {
      Drain(member);
      return member.Accepted == filling.size();
    };
    while (!stop.stop_requested() && !std::ranges::all_of(members, isFull)) {
      std::this_thread::sleep_for(Millis(1));
    }
    _areFull = true;
    Change(members, stop);
  }

  void Change(std::vector<Member>& members, const std::stop_token& stop) {
    const Bytes changes[] = {Encode(request::SetRoomProperties{{{"C4", "TRUE"}}}),
                             Encode(request::SetRoomProperties{{{"C4", "FALSE"}}})};
    const auto start = Clock::now();
    while (!stop.stop_requested() && !_cap.Exceeded()) {
      const std::chrono::duration<double> elapsed = Clock::now() - start;
      for (const auto due = static_cast<uint64_t>(elapsed.count() * kChangesPerSecond);
           _changes < due; ++_changes) {
        for (Member& member : members) {
          member.Link->Send(changes[_changes % 2], EDelivery::Reliable);
        }
      }
      for (Member& member : members) {
        Drain(member);
      }
      std::this_thread::sleep_for(Millis(1));
    }
  }

  // Takes what has arrived; true once the connection is open.
  bool Drain(Member& member) {
    bool isOpen = false;
    while (const std::optional<LinkEvent> event = member.Link->Poll()) {
      isOpen |= event->Kind == LinkEvent::EKind::Opened;
      if (event->Kind == LinkEvent::EKind::Closed) {
        SetFault("a member's connection closed");
      } else if (event->Kind == LinkEvent::EKind::Message) {
        const Notice notice = DecodeNotice(event->Payload);
        member.Accepted += std::holds_alternative<notice::RoomPropertiesAccepted>(notice);
        if (const auto* refused = std::get_if<notice::Refused>(&notice)) {
          SetFault("a member was refused: " + refused->Reason);
        }
      }
    }
    return isOpen;
  }

  void SetFault(const std::string& fault) {
    const std::lock_guard lock(_mutex);
    _fault = fault;
  }

  const MemoryCap& _cap;
  std::atomic<bool> _areFull = false;
  std::atomic<uint64_t> _changes = 0;
  mutable std::mutex _mutex;
  std::string _fault;
  std::jthread _thread;
};

class FullRoomsTest : public RelayTest {
 protected:
  FullRoomsTest() : _server(Settings({"127.0.0.1", 0}), [](ELogLevel, const std::string&) {}) {
    UseUdp();
    _address = _server.LocalAddress();
  }

  // False after a few seconds without it.
  bool ReachSoon(const Client& client, EClientState state) {
    const auto start = Clock::now();
    RunUntil([&] { return client.State() == state || Since(start) > kPatience; });
    EXPECT_EQ(client.State(), state) << "after " << Since(start).count() << " ms";
    return client.State() == state;
  }

  ServerThread _server;
};

TEST_F(FullRoomsTest, APlayerConnectsAndPlaysAsBesideEmptyRooms) {
  const MemoryCap cap(kAllowedGrowthBytes);
  FullRooms rooms(_address, cap);
  RunUntil([&] { return rooms.AreFull() || !rooms.Fault().empty(); });
  ASSERT_EQ(rooms.Fault(), "");
  const auto fullAt = Clock::now();
  // The player comes to a server that has been busy with the changes for a while.
  RunFor(kWarmUp);

  TestClient& player = NewClient("Player");
  const auto connectStart = Clock::now();
  player.ConnectToNameServer();
  ASSERT_TRUE(ReachSoon(player, EClientState::ConnectedToNameServer));
  const Millis connect = Since(connectStart);
  player.ConnectToRegion("eu");
  ASSERT_TRUE(ReachSoon(player, EClientState::ConnectedToMaster));
  player.JoinLobby("lobby");
  ASSERT_TRUE(ReachSoon(player, EClientState::JoinedLobby));
  player.CreateRoom({});
  ASSERT_TRUE(ReachSoon(player, EClientState::Joined));
  const Millis intoRoom = Since(connectStart);

  // The player's events come back to it through the server.
  std::vector<Clock::time_point> sentAt;
  std::vector<Millis> roundTrips;
  player.AfterEvent = [&] {
    roundTrips.push_back(Since(sentAt.at(player.Events.back().Content.As<int>())));
  };
  const Millis playing = Endurance<Millis>{Millis(3000), Millis(30000)}.Chosen();
  for (const auto start = Clock::now(); Since(start) < playing && !cap.Exceeded();) {
    sentAt.push_back(Clock::now());
    player.RaiseEvent(1, static_cast<int>(sentAt.size() - 1), EReceivers::All);
    RunFor(kEventPeriod);
  }
  const uint64_t changes = rooms.Stop();
  const auto stopped = Clock::now();
  // Of each member.
  const double changesPerSecond =
      static_cast<double>(changes) / std::chrono::duration<double>(stopped - fullAt).count();
  RunUntil([&] { return roundTrips.size() == sentAt.size() || Since(stopped) > kPatience; });

  const Millis total = std::accumulate(roundTrips.begin(), roundTrips.end(), Millis(0));
  const Millis average =
      roundTrips.empty() ? Millis(0) : total / static_cast<int64_t>(roundTrips.size());
  const Millis worst = roundTrips.empty() ? Millis(0) : std::ranges::max(roundTrips);
  fmt::print(
      "The members of {} full rooms made {:.0f} changes a second each; a player connected in {} "
      "ms and was in its room after {} ms; {} of its {} round trips in {} ms took {} ms on "
      "average and {} ms at worst; memory grew by {} MiB\n",
      kMembers, changesPerSecond, connect.count(), intoRoom.count(), roundTrips.size(),
      sentAt.size(), playing.count(), average.count(), worst.count(), cap.PeakGrowth() >> 20);
  EXPECT_EQ(rooms.Fault(), "");
  EXPECT_FALSE(cap.Exceeded());
  EXPECT_GT(changesPerSecond, kChangesPerSecond * 0.9);
  EXPECT_LT(intoRoom, Millis(1000));
  EXPECT_EQ(roundTrips.size(), sentAt.size());
  EXPECT_LT(average, Millis(50));
  EXPECT_LT(worst, Millis(250));
}

}  // namespace
}  // namespace relay
