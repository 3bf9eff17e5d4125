/*
 * Plays the clients of one room against a server, all over one socket and without a thread of its
 * own: the caller has to keep calling. First GetSeated is repeated until the room is full, then
 * Play sends and measures. Against the relay a single client connects first and creates the room,
 * and the others follow once its name is known; against a plain forwarder all connect at once. The
 * delays are right because sender and receiver read the same steady clock.
 */
#include "bench/relay/load_room.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace ringfall::bench {
namespace {

using namespace relay;

constexpr double kStreamPeriod = 0.1;
constexpr uint32_t kSamplesPerEvent = 10;
constexpr uint16_t kObjectSerial = 1;

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Send(ENetPeer* peer, const Request& request, EDelivery delivery = EDelivery::Reliable) {
  SendToPeers({&peer, 1}, Encode(request), delivery);
}

// Every message of the load ends with the moment it was sent, forwarded by either server.
double SentAt(const ENetPacket& packet) {
  // The packet must hold at least these eight bytes.
  ByteReader reader(ByteView(packet.data, packet.dataLength).last(sizeof(double)));
  return std::bit_cast<double>(reader.Read<uint64_t>());
}

}  // namespace

LoadRoom::LoadRoom(uint16_t port, uint32_t number, bool speaksRelay)
    : _host(CreateHost(nullptr, kRoomSize, kMaxNoticeBytes)),
      _port(port),
      _number(number),
      _speaksRelay(speaksRelay) {
  Require(_host != nullptr, "cannot open a socket");
  ConnectClients(speaksRelay ? 1 : kRoomSize);
}

void LoadRoom::ConnectClients(size_t count) {
  const ENetAddress server = *Resolve({"127.0.0.1", _port});
  while (_clients.size() < count) {
    // The room's number travels as ENet's connect data, which the bare forwarder uses to choose
    // the room.
    _clients.push_back({enet_host_connect(_host.get(), &server, kChannelCount, _number)});
  }
}

bool LoadRoom::GetSeated() {
  for (ENetEvent event; enet_host_service(_host.get(), &event, 0) > 0;) {
    const LinkEvent taken = TakeEvent(event);
    Require(taken.Kind != LinkEvent::EKind::Closed, "a client was dropped");
    if (taken.Kind == LinkEvent::EKind::Opened) {
      Greet(event.peer);
    } else {
      Answer(event.peer, DecodeNotice(taken.Payload));
    }
  }
  // Calls after this point still serve the connections, which keeps a full room alive while others
  // fill up.
  return _seated == kRoomSize;
}

void LoadRoom::Greet(ENetPeer* peer) {
  ConfigurePeer(peer, Millis(30000));
  // A plain forwarder sends no answer to wait for, so being connected is enough.
  if (!_speaksRelay) {
    ++_seated;
    return;
  }
  Send(peer, request::Hello{.Region = "eu"});
  Send(peer, request::JoinLobby{});
  // The name is empty just for the first client, as the others connect after it has been learned.
  Send(peer, _name.empty() ? Request(request::CreateRoom{}) : request::JoinRoom{_name});
}

void LoadRoom::Answer(ENetPeer* peer, const Notice& notice) {
  if (const auto* joined = std::get_if<notice::RoomJoined>(&notice)) {
    _name = joined->Name;
    ++_seated;
    Send(peer, request::CreateObject{kObjectSerial, {"Characters/Players/Pilot"}});
    // The first answer adds the 19 other clients; later ones find the room full and add none.
    ConnectClients(kRoomSize);
  }
}

void LoadRoom::Play(bool isSending, LoadTally& tally) {
  const double now = Seconds();
  // When not sending, the loop is skipped but the packets still under way are received below.
  for (size_t i = 0; isSending && i < _clients.size(); ++i) {
    Client& client = _clients[i];
    if (client.NextSend == 0) {
      // Real clients are not in step; multiples of the golden ratio spread ours evenly.
      const double turn = static_cast<double>(_number * kRoomSize + i) * std::numbers::phi;
      client.NextSend = now + kStreamPeriod * (turn - std::floor(turn));
    }
    if (now < client.NextSend) {
      continue;
    }
    // Counts on from the planned moment and not from `now`, so late calls do not lower the rate.
    client.NextSend += kStreamPeriod;
    const glm::vec3 point(1, 2, 3);
    // The time has to stay the last field, since SentAt reads the end of the message.
    const ObjectState state{90, {100, point, glm::vec2(0, 1), point, point, now}};
    Send(client.Peer, request::Stream{kObjectSerial, ++client.Sequence, state},
         EDelivery::Unreliable);
    // Adding the index spreads the events: client 3 raises its own at sequences 7, 17 and 27.
    if ((client.Sequence + i) % kSamplesPerEvent == 0) {
      Send(client.Peer, request::RaiseEvent{1, EReceivers::Others, now});
      ++tally.ReliableSent;
    }
  }
  DrainHost(*_host, [&](const ENetEvent& event) {
    Require(event.type == ENET_EVENT_TYPE_RECEIVE, "a client was dropped");
    tally.ReliableReceived += (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
    // Reads the clock anew, as `now` was taken before the sending and would make the delays too
    // short.
    tally.DelaysMs.push_back(static_cast<float>((Seconds() - SentAt(*event.packet)) * 1000));
    enet_packet_destroy(event.packet);
  });
}

}  // namespace ringfall::bench
