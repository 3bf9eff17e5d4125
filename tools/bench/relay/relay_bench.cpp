/*
 * Loads the relay with 2000 clients in 100 rooms and then does the same to a bare ENet forwarder,
 * so that the relay's cost can be read as a ratio that depends less on the machine. For each
 * server, Measure runs it on a thread of its own, seats the rooms, and lets four threads play a
 * share of them each. Messages received, divided by the CPU time of the server's thread alone,
 * give the throughput. The load's threads share no tally, so they need no lock; the results are
 * merged after they finish.
 */
#include <pthread.h>

#include <future>

#include "bench/bench.h"
#include "bench/relay/load_room.h"
#include "relay/server/server.h"
#include "relay/server/server_thread.h"

namespace ringfall::bench {
namespace {

using namespace relay;

constexpr size_t kClientCount = 2000;
constexpr size_t kRoomCount = kClientCount / kRoomSize;
constexpr size_t kLoadThreads = 4;
constexpr Millis kSettleTime{2000};
constexpr Millis kPlayTime{8000};
constexpr Millis kDrainTime{2000};

// The least that a server on ENet could do: it passes each packet, unread, to the sender's room.
class BareForwarder {
 public:
  BareForwarder() : _rooms(kRoomCount) {
    // Port 0 lets the system choose a free one; Port() then reads it back from the host.
    const ENetAddress address = *Resolve({"127.0.0.1", 0});
    _host = CreateHost(&address, kClientCount, kMaxNoticeBytes);
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
  }

  uint16_t Port() const { return _host->address.port; }

  // Takes in everything before it sends anything, so that it batches as well as ours.
  void Update() {
    _events.clear();
    DrainHost(*_host, [this](const ENetEvent& event) { _events.push_back(event); });
    for (const ENetEvent& event : _events) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // The connect data is the index of the room; at() throws for a number outside the table.
        Seat(event.peer, _rooms.at(event.data));
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        Forward(event);
      }
    }
    enet_host_flush(_host.get());
  }

 private:
  using Members = std::vector<ENetPeer*>;

  static void Seat(ENetPeer* peer, Members& room) {
    ConfigurePeer(peer, Millis(30000));
    // The peer keeps a pointer to an element of `_rooms`, so that vector must not be resized after
    // the constructor.
    peer->data = &room;
    room.push_back(peer);
  }

  static void Forward(const ENetEvent& event) {
    for (ENetPeer* peer : *static_cast<Members*>(event.peer->data)) {
      if (peer != event.peer) {
        SendToPeer(*peer, event.packet);
      }
    }
    // Sending raises the count for each peer that the packet is queued to, and ENet frees it after
    // the last. At zero nobody took it, so it has to be freed here.
    if (event.packet->referenceCount == 0) {
      enet_packet_destroy(event.packet);
    }
  }

  HostPointer _host;
  std::vector<Members> _rooms;
  std::vector<ENetEvent> _events;
};

struct Figures {
  double MessagesPerCpuSecond;
  double P99Ms;
  int64_t ReliableLost;
};

// The thread must not have been joined yet, as its clock is looked up through its handle.
double CpuSeconds(std::jthread& thread) {
  clockid_t clock;
  timespec time;
  pthread_getcpuclockid(thread.native_handle(), &clock);
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The time is checked between passes, so a pass that has begun still reaches all the rooms.
void Repeat(Millis time, std::span<LoadRoom> rooms, const std::function<void(LoadRoom&)>& work) {
  for (const Millis end = SteadyNow() + time; SteadyNow() < end;) {
    std::ranges::for_each(rooms, work);
    std::this_thread::sleep_for(Millis(1));
  }
}

std::vector<LoadRoom> SeatRooms(uint16_t port, bool speaksRelay) {
  std::vector<LoadRoom> rooms;
  for (uint32_t number = 0; number < kRoomCount; ++number) {
    rooms.emplace_back(port, number, speaksRelay);
    while (!rooms.back().GetSeated()) {
      // Serves the rooms already seated as well, so that their connections do not time out while
      // this one fills.
      Repeat(Millis(1), rooms, &LoadRoom::GetSeated);
    }
  }
  // Play takes each packet it receives for a message of the load, so what is left over from
  // seating has to be taken in before it.
  Repeat(kSettleTime, rooms, &LoadRoom::GetSeated);
  return rooms;
}

LoadTally Play(std::span<LoadRoom> rooms) {
  LoadTally tally;
  Repeat(kPlayTime, rooms, [&](LoadRoom& room) { room.Play(true, tally); });
  // Without this silent phase, events still on their way would be counted as lost.
  Repeat(kDrainTime, rooms, [&](LoadRoom& room) { room.Play(false, tally); });
  return tally;
}

Figures Measure(uint16_t port, bool speaksRelay, const std::function<void()>& update) {
  // Declared before the rooms and so destroyed after them: the clients close while the server
  // still runs, and then the thread is stopped and joined.
  std::jthread server(&RunInBatches, update);
  std::vector<LoadRoom> rooms = SeatRooms(port, speaksRelay);

  const double cpuBefore = CpuSeconds(server);
  std::vector<std::future<LoadTally>> loads;
  // 25 rooms, or 500 clients, for each thread. The number of rooms must divide evenly, or the last
  // subspan would reach past the end.
  constexpr size_t kShare = kRoomCount / kLoadThreads;
  for (size_t first = 0; first < kRoomCount; first += kShare) {
    loads.push_back(std::async(std::launch::async, &Play, std::span(rooms).subspan(first, kShare)));
  }
  std::vector<float> delays;
  int64_t lost = 0;
  for (std::future<LoadTally>& load : loads) {
    const LoadTally tally = load.get();
    delays.insert(delays.end(), tally.DelaysMs.begin(), tally.DelaysMs.end());
    // An event is due at the 19 others in the room: 100 sent and 1890 received leave 10 lost.
    lost += tally.ReliableSent * static_cast<int64_t>(kRoomSize - 1) - tally.ReliableReceived;
  }
  const double cpu = CpuSeconds(server) - cpuBefore;

  Require(!delays.empty(), "nothing was forwarded");
  // Of 1000 delays this is index 990; nth_element puts in place the value that sorting would,
  // without sorting the rest.
  const auto p99 = delays.begin() + std::ssize(delays) * 99 / 100;
  std::ranges::nth_element(delays, p99);
  return {static_cast<double>(delays.size()) / cpu, *p99, lost};
}

Figures MeasureOurs() {
  UdpNetwork network;
  // All the clients come from the loopback address, so the limit for one host has to admit every
  // one of them.
  Server server(network, {.MaxPeers = kClientCount, .MaxPeersPerHost = kClientCount},
                [](relay::ELogLevel, const std::string&) {});
  return Measure(server.LocalAddress().Port, true, [&] { server.Update(); });
}

Figures MeasureBare() {
  BareForwarder forwarder;
  return Measure(forwarder.Port(), false, [&] { forwarder.Update(); });
}

}  // namespace

// The servers are measured one after the other, so they do not compete for the processor. A ratio
// of 0.8 means that the relay forwards four fifths of what the bare forwarder does for the same
// CPU time.
void BenchRelay() {
  const Figures ours = MeasureOurs();
  const Figures bare = MeasureBare();
  Report("relay_vs_bare", ours.MessagesPerCpuSecond / bare.MessagesPerCpuSecond, "ratio");
  Report("relay_p99_ms", ours.P99Ms, "ms");
  Report("relay_reliable_lost", static_cast<double>(ours.ReliableLost), "messages");
  Report("relay_forwarded", ours.MessagesPerCpuSecond, "messages/cpu-s");
  Report("bare_p99_ms", bare.P99Ms, "ms");
}

}  // namespace ringfall::bench
