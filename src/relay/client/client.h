#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "relay/client/client_listener.h"
#include "relay/client/joined_room.h"
#include "relay/client/ping_probe.h"
#include "relay/client/server_link.h"
#include "relay/log.h"

namespace relay {

enum class EClientState {
  Disconnected,
  ConnectingToNameServer,
  ConnectedToNameServer,
  ConnectingToMaster,
  ConnectedToMaster,
  JoiningLobby,
  JoinedLobby,
  Joining,
  Joined,
  Leaving,
};

std::string_view ToString(EClientState state);

struct ClientSettings {
  // Must be the server's.
  std::string AppId;
  std::string AppVersion;
  // How long the server may stay silent.
  Millis LossTimeout{10000};
  // The most detailed lines to log: about connections, and about everything else.
  std::optional<ELogLevel> TransportLogLevel = ELogLevel::Warning;
  ELogLevel LogLevel = ELogLevel::Warning;
};

// One player's access to the service. Everything happens on the caller's thread, and the listener
// hears of remote changes only inside Update. An operation that returns false was refused here,
// and nothing was sent.
class Client {
 public:
  // `network` and `listener` must outlive the client. Destroying it notifies nobody.
  Client(INetwork& network, Address nameServer, IClientListener& listener, Log log);

  // Takes effect with the next connection.
  void Configure(ClientSettings settings) { _settings = std::move(settings); }
  // Others see it from the next room on.
  void SetNickname(std::string nickname);
  // Events with a record of any other code, or with one that `isValid` rejects, are dropped.
  void RegisterRecordType(uint8_t code, std::function<bool(ByteView)> isValid);

  // Call once a frame.
  void Update();
  // While it is paused, even from inside a notification, notices wait in order. Leaving the room
  // or the server resumes it.
  void SetQueueRunning(bool running) { _queueRunning = running; }
  bool IsQueueRunning() const { return _queueRunning; }

  EClientState State() const { return _state; }
  // Of the present connection, else of the name server.
  const Address& ServerAddress() const { return _link ? _link->ServerAddress() : _nameServer; }
  // These two end any present connection, and offline mode.
  void ConnectToNameServer();
  bool ConnectToRegion(const std::string& code);
  void Disconnect();
  // Offline, the client is in no room and is its own master.
  void SetOfflineMode(bool offline);
  bool IsOffline() const { return _offline; }

  // The connection ends after this long in the background; empty for never.
  void SetBackgroundTimeout(std::optional<Millis> timeout);
  void SetInBackground(bool inBackground);

  // What the name server has sent; empty before that.
  const std::vector<Region>& Regions() const { return _regions; }
  PingProbe Probe(const Region& region);
  // 0 without a connection.
  Millis Ping() const { return _link ? _link->RoundTrip() : Millis(0); }
  // The room's clock in milliseconds, the same for all members: small, above zero and wrapping at
  // 2^32. It runs on after leaving, and starts anew in the next room.
  uint32_t Time() const { return _clock.At(_network.Now()) - _epoch; }
  Traffic& TrafficStatistics() { return _traffic; }

  bool JoinLobby(const std::string& name);
  const std::vector<RoomListing>& Rooms() const { return _rooms; }

  // From the lobby; each is answered by OnJoinedRoom, OnRoomRequestFailed or OnDisconnected.
  bool CreateRoom(RoomOptions options);
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom(const std::string& filter);
  // Leads back to the master server.
  bool LeaveRoom();

  // Null outside a room.
  const JoinedRoom* Room() const { return _room.get(); }
  bool IsMaster() const { return _room ? _room->IsMaster() : _offline; }

  // Both merge the changes and notify the listener before they return.
  bool SetRoomProperties(const Properties& changes);
  bool SetLocalPlayerProperties(const Properties& changes);
  // An unreliable event may be lost, doubled or overtaken, by reliable ones too, and holds up
  // nothing: for news that the next replaces.
  bool RaiseEvent(uint8_t code, Value content, EReceivers receivers,
                  EDelivery delivery = EDelivery::Reliable);

  // Notifies the listener before it returns. The rest work on this client's own objects only.
  std::optional<ObjectId> CreateObject(const ObjectBlueprint& blueprint);
  bool DestroyObject(ObjectId id);
  bool SendState(ObjectId id, ObjectState state);
  bool Call(ObjectId id, std::string method, Values arguments, EReceivers receivers);

 private:
  void Connect(const Address& address, const std::string& region);
  Address AddressOf(const Region& region) const;
  void ApplyBackgroundDeadline();
  void Fail(ELogLevel level, const std::string& reason);
  void Close(EDisconnectCause cause);
  bool RequestRoom(ERoomRequest kind, const Request& request);
  void AbandonRoom();
  void SetState(EClientState state);

  // Runs `send`; when that finds the request out of bounds, logs why and returns false.
  bool TrySend(const std::function<void()>& send);
  void Notify(const std::function<void()>& notification);
  void Write(std::optional<ELogLevel> threshold, ELogLevel level, const std::string& line) const;

  void Dispatch(Notice&& notice);
  void Handle(notice::Refused&& refused);
  void Handle(notice::Welcome&& welcome);
  void Handle(notice::TimeAnswer&&) {}
  void Handle(notice::LobbyJoined&&);
  void Handle(notice::RoomList&& list);
  void Handle(notice::JoinFailed&& failed);
  void Handle(notice::RoomJoined&& joined);
  void Handle(notice::RoomLeft&&);
  void Handle(notice::Stream&& stream);
  void Handle(notice::Event&& event);
  template <class RoomNotice>
  void Handle(RoomNotice&& notice);

  void Apply(JoinedRoom& room, const notice::PlayerEntered& entered);
  void Apply(JoinedRoom& room, const notice::PlayerLeft& left);
  void Apply(JoinedRoom& room, const notice::RoomPropertiesChanged& changed);
  void Apply(JoinedRoom& room, const notice::RoomPropertiesAccepted&);
  void Apply(JoinedRoom& room, const notice::PlayerPropertiesChanged& changed);
  void Apply(JoinedRoom& room, const notice::Event& event);
  void Apply(JoinedRoom& room, const notice::ObjectCreated& created);
  void Apply(JoinedRoom& room, const notice::ObjectDestroyed& destroyed);
  void Apply(JoinedRoom& room, const notice::Call& call);
  void DestroyObjectsOf(JoinedRoom& room, int player);
  bool HasValidRecords(const Value& content) const;

  INetwork& _network;
  Address _nameServer;
  IClientListener& _listener;
  Log _log;
  ClientSettings _settings;
  std::string _nickname;
  std::map<uint8_t, std::function<bool(ByteView)>> _recordTypes;

  EClientState _state = EClientState::Disconnected;
  bool _offline = false;
  bool _queueRunning = true;
  bool _dispatching = false;
  std::optional<Millis> _backgroundTimeout = Millis(60000);
  std::optional<Millis> _inBackgroundSince;

  ServerClock _clock;
  uint32_t _epoch = 0;
  Traffic _traffic;
  std::unique_ptr<ServerLink> _link;
  std::vector<Region> _regions;
  std::vector<RoomListing> _rooms;
  ERoomRequest _roomRequest = ERoomRequest::Create;
  // Shared so that a notice can finish even when its listener leaves the room.
  std::shared_ptr<JoinedRoom> _room;
  uint32_t _sampleCount = 0;
};

}  // namespace relay
