/*
 * Turns what the listener reports into sessions, and what peers ask for into moves between lobbies
 * and rooms. Update takes the events in batches: an opened link gets a Session, a closed one loses
 * it, and a message is decoded and passed to the Handle overload for its type. A ProtocolError
 * thrown on that path ends in Expel. A session's Stage, CurrentLobby and CurrentRoom must agree,
 * so JoinLobby, Enter and ReturnToMaster change them together. Sweep runs between batches and
 * drops the peers that send no hello, stop reading or stall.
 */
#include "relay/server/server.h"

#include <fmt/format.h>

#include <algorithm>

namespace relay {
namespace {

constexpr Millis kSweepPeriod{500};
// Only Sweep checks this, so a silent peer can stay up to about one kSweepPeriod longer.
constexpr Millis kGreetingTimeout{10000};
// A lobby's listing is costly to send, so asking for one uses up this many messages.
constexpr double kJoinLobbyCost = 200;

}  // namespace

// Members are initialised in the order the class declares them. The listener's options therefore
// read `_settings` and `_log`, as the parameters have been moved from by then, and `_outbox` can
// take the listener that was just made.
Server::Server(INetwork& network, ServerSettings settings, Log log)
    : _network(network),
      _settings(std::move(settings)),
      _log(std::move(log)),
      _listener(network.Listen({_settings.Listen, _settings.MaxPeers, _settings.MaxPeersPerHost,
                                _settings.LossTimeout, _log})),
      _outbox(network, *_listener) {}

void Server::Update() {
  do {
    for (const LinkEvent& event : _listener->Receive()) {
      if (event.Kind == LinkEvent::EKind::Opened) {
        Open(event.Peer);
      } else if (event.Kind == LinkEvent::EKind::Closed) {
        Forget(event.Peer);
      } else if (const auto session = _sessions.find(event.Peer); session != _sessions.end()) {
        // A peer expelled earlier in this batch can still have messages in it. Its session is
        // gone, so the lookup above skips them.
        Receive(session->second, event.Payload);
      }
    }
    if (_network.Now() >= _nextSweep) {
      Sweep();
    }
  } while (_listener->Flush());
}

void Server::Open(PeerId peer) {
  const Millis now = _network.Now();
  const std::string host = _listener->HostOf(peer);
  // The session and the count come before the check, because Expel needs the session and Forget
  // takes the count back. With a limit of 64, the 65th peer from a host raises the count to 65 and
  // is expelled, which leaves 64.
  _sessions.emplace(peer, Session{peer, host, now, Allowance(_settings.MaxMessagesPerSecond, now),
                                  Allowance(_settings.MaxBytesPerSecond, now)});
  if (++_peersByHost[host] > _settings.MaxPeersPerHost) {
    Expel(peer, "too many connections from one address");
  }
}

void Server::Receive(Session& session, ByteView message) {
  try {
    const Millis now = _network.Now();
    // Both allowances are charged before decoding, so a peer over its limit costs no decoding.
    Require(session.MessageAllowance.Spend(1, now), "too many messages");
    Require(session.ByteAllowance.Spend(static_cast<double>(message.size()), now), "too much data");
    std::visit([&](auto&& request) { Handle(session, std::move(request)); },
               DecodeRequest(message));
  } catch (const ProtocolError& error) {
    // This destroys the session, so nothing may use `session` afterwards. The peer's id is passed
    // by value for the same reason.
    Expel(session.Peer, error.what());
  }
}

// The peer must have a session, or at() throws. The order matters: the log line reads the session,
// the refusal is handed over while the link is still open, and Forget erases the session last.
void Server::Expel(PeerId peer, const std::string& reason) {
  _log(ELogLevel::Warning, fmt::format("Dropped {}: {}", _sessions.at(peer).Host, reason));
  _outbox.Send(peer, notice::Refused{reason.substr(0, kMaxNameBytes)});
  _listener->Close(peer);
  Forget(peer);
}

// Does nothing for an unknown peer: a bad message and the Closed event can share a batch, and then
// Expel has already forgotten the peer.
void Server::Forget(PeerId peer) {
  const auto found = _sessions.find(peer);
  if (found == _sessions.end()) {
    return;
  }
  // Must precede the erase, or the lobby or room would keep a peer that has no session.
  ReturnToMaster(found->second);
  // Hosts with no peers left are erased, so the map does not grow with every host ever seen.
  if (--_peersByHost[found->second.Host] == 0) {
    _peersByHost.erase(found->second.Host);
  }
  _sessions.erase(found);
}

void Server::Sweep() {
  const Millis now = _network.Now();
  _nextSweep = now + kSweepPeriod;
  for (auto next = _sessions.begin(); next != _sessions.end();) {
    // The iterator moves on before the body runs, because Expel erases the current entry. Erasing
    // from a std::map leaves the other iterators valid.
    const Session& session = next++->second;
    if (session.Stage == EStage::Greeting && now - session.OpenedAt > kGreetingTimeout) {
      Expel(session.Peer, "it never said hello");
    } else if (_listener->BacklogOf(session.Peer) > _settings.MaxBacklogBytes) {
      Expel(session.Peer, "it has stopped reading");
    } else if (_listener->HasStalled(session.Peer)) {
      Expel(session.Peer, "unfinished messages of it fill the room for what it sends");
    }
  }
  // Sessions hold plain pointers into this map, so IsDeserted may be true only of a lobby that no
  // session points at. Running after the expulsions lets a lobby that they emptied go in the same
  // sweep.
  std::erase_if(_lobbies, [](const auto& entry) { return entry.second.IsDeserted(); });
  for (auto& [name, lobby] : _lobbies) {
    lobby.PublishListing();
  }
}

void Server::Handle(Session& session, request::Hello&& request) {
  Require(session.Stage == EStage::Greeting, "a second hello");
  Require(request.AppId == _settings.AppId, "this server is for another application");
  if (request.Protocol != kProtocolVersion || request.AppVersion != _settings.AppVersion) {
    throw ProtocolError(fmt::format("wrong version: this server needs {} (protocol {})",
                                    _settings.AppVersion, kProtocolVersion));
  }
  Require(request.Region.empty() || Serves(request.Region), "that region is not served here");
  // A peer that names no region gets the name server, where it can ask the time and set a nickname
  // but not join a lobby. As a second hello is refused, it needs a new connection to reach a
  // master server.
  session.Stage = request.Region.empty() ? EStage::NameServer : EStage::Master;
  _outbox.Send(session.Peer, notice::Welcome{_outbox.ServerTime(), _settings.Regions});
}

void Server::Handle(Session& session, request::AskTime&& request) {
  Require(session.Stage != EStage::Greeting, "the time asked before the hello");
  _outbox.Send(session.Peer, notice::TimeAnswer{request.ClientTime, _outbox.ServerTime()},
               EDelivery::Unreliable);
}

void Server::Handle(Session& session, request::SetNickname&& request) {
  Require(session.Stage != EStage::Greeting, "a nickname before the hello");
  // A room gets the nickname only in Enter, so a change made inside a room shows at the next
  // entry.
  session.Nickname = std::move(request.Nickname);
}

void Server::Handle(Session& session, request::JoinLobby&& request) {
  Require(session.Stage == EStage::Master || session.Stage == EStage::InLobby,
          "a lobby is joined from a master server");
  // With the 1 that Receive has charged, a join costs 201. It is paid before anything changes.
  Require(session.MessageAllowance.Spend(kJoinLobbyCost, _network.Now()), "too many messages");
  // Takes the peer out of the lobby it may already be in, so that it is never a visitor of two.
  ReturnToMaster(session);
  session.Stage = EStage::InLobby;
  // Makes the lobby only if the name is new. A std::map never moves its entries, so the pointer
  // holds until Sweep erases the lobby.
  session.CurrentLobby = &_lobbies.try_emplace(request.Lobby, _outbox).first->second;
  session.CurrentLobby->AddVisitor(session.Peer);
}

void Server::Handle(Session& session, request::CreateRoom&& request) {
  Require(session.Stage == EStage::InLobby, "a room is created from the lobby");
  // The count is shared by all lobbies and never goes down, so a room name is not used twice while
  // the server lives.
  std::string name = fmt::format("room-{}", ++_roomCount);
  Enter(session, session.CurrentLobby->CreateRoom(std::move(name), std::move(request.Options)));
}

void Server::Handle(Session& session, request::JoinRoom&& request) {
  Require(session.Stage == EStage::InLobby, "a room is joined from the lobby");
  Room* room = session.CurrentLobby->FindRoom(request.Room);
  // A room can fill up or vanish after the client chose it, so this is answered rather than
  // punished, and the peer stays in the lobby.
  if (room && !room->IsFull()) {
    Enter(session, *room);
  } else {
    _outbox.Send(session.Peer, notice::JoinFailed{room ? "the room is full" : "no such room"});
  }
}

void Server::Handle(Session& session, request::JoinRandomRoom&& request) {
  Require(session.Stage == EStage::InLobby, "a room is joined from the lobby");
  // A filter that does not parse gives no value, hence no room, and is answered with "bad filter"
  // without dropping the peer.
  const std::optional<LobbyFilter> filter = LobbyFilter::Parse(request.Filter);
  if (Room* room = filter ? session.CurrentLobby->FindBestRoom(*filter) : nullptr) {
    Enter(session, *room);
  } else {
    _outbox.Send(session.Peer, notice::JoinFailed{filter ? "no room fits" : "bad filter"});
  }
}

void Server::Handle(Session& session, request::LeaveRoom&&) {
  Require(session.Stage == EStage::InRoom, "not in a room");
  // Leads to the master stage, not back to the lobby: the peer must join a lobby again before it
  // can enter another room.
  ReturnToMaster(session);
  _outbox.Send(session.Peer, notice::RoomLeft{});
}

// Being unreliable, an honest sample can arrive after its sender has left.
void Server::Handle(Session& session, request::Stream&& request) {
  if (session.Stage == EStage::InRoom) {
    session.CurrentRoom->Handle(session.Peer, std::move(request));
  }
}

// So can an unreliable event.
void Server::Handle(Session& session, request::RaiseEvent&& request) {
  if (session.Stage == EStage::InRoom) {
    session.CurrentRoom->Handle(session.Peer, std::move(request));
  } else {
    // Reliable messages keep their order, so a reliable event cannot fall behind its sender's own
    // leave. Outside a room it breaks the protocol.
    Require(request.Unreliable, "not in a room");
  }
}

// Takes the requests that have no overload of their own, since a plain function wins over a
// template that matches equally well. They are valid only in a room.
template <class RoomRequest>
void Server::Handle(Session& session, RoomRequest&& request) {
  Require(session.Stage == EStage::InRoom, "not in a room");
  session.CurrentRoom->Handle(session.Peer, std::forward<RoomRequest>(request));
}

bool Server::Serves(const std::string& code) const {
  return std::ranges::any_of(_settings.Regions, [&](const Region& region) {
    // A region with an address is served elsewhere, so its code is refused here although clients
    // are told of it.
    return region.Code == code && region.Address.empty();
  });
}

void Server::Enter(Session& session, Room& room) {
  // The peer stops being a visitor, but CurrentLobby stays set: ReturnToMaster leaves the room
  // through it.
  session.CurrentLobby->RemoveVisitor(session.Peer);
  session.Stage = EStage::InRoom;
  session.CurrentRoom = &room;
  room.Add(session.Peer, session.Nickname);
  _log(ELogLevel::Info,
       fmt::format("{:?} from {} entered {}", session.Nickname, session.Host, room.Name()));
}

// Works from any stage. From Greeting or NameServer it is reached only through Forget, which
// erases the session right after.
void Server::ReturnToMaster(Session& session) {
  if (Room* room = std::exchange(session.CurrentRoom, nullptr)) {
    _log(ELogLevel::Info, fmt::format("{:?} left {}", session.Nickname, room->Name()));
    session.CurrentLobby->Leave(*room, session.Peer);
  }
  if (Lobby* lobby = std::exchange(session.CurrentLobby, nullptr)) {
    // Also runs for a peer that was in a room, which Enter has already removed, so RemoveVisitor
    // must accept one that is no visitor.
    lobby->RemoveVisitor(session.Peer);
  }
  session.Stage = EStage::Master;
}

}  // namespace relay
