#pragma once

#include <string>
#include <vector>

#include "relay/server/outbox.h"

namespace relay {

// A room on the server: its members, what a late joiner must be told, and who may do what.
// A request that breaks the rules throws ProtocolError and changes nothing.
class Room {
 public:
  Room(Outbox& outbox, std::string name, RoomOptions options);

  const std::string& Name() const { return _listing.Name; }
  const RoomListing& Listing() const { return _listing; }
  bool IsEmpty() const { return _members.empty(); }
  bool IsFull() const;
  // Whether the listing has changed since this was last asked.
  bool TakeListingChange() { return std::exchange(_listingChanged, false); }

  void Add(PeerId peer, const std::string& nickname);
  void Remove(PeerId peer);

  // `sender` must be a member.
  void Handle(PeerId sender, request::SetRoomProperties&& request);
  void Handle(PeerId sender, request::SetPlayerProperties&& request);
  void Handle(PeerId sender, request::RaiseEvent&& request);
  void Handle(PeerId sender, request::CreateObject&& request);
  void Handle(PeerId sender, request::DestroyObject&& request);
  void Handle(PeerId sender, request::Stream&& request);
  void Handle(PeerId sender, request::Call&& request);

 private:
  struct Member {
    PeerId Peer = 0;
    PlayerNumber Number = 0;
    std::string Nickname;
    Properties PlayerProperties;
    std::vector<notice::ObjectCreated> Objects;

    bool Owns(uint16_t serial) const;
  };

  Member& MemberOf(PeerId peer);
  PlayerNumber TakeFreeNumber();
  void Brief(PeerId newcomer);
  void Store(const Properties& changes);
  void Broadcast(PeerId sender, EReceivers receivers, const Notice& notice,
                 EDelivery delivery = EDelivery::Reliable);
  uint32_t Time() const { return _outbox.ServerTime() - _epoch; }

  Outbox& _outbox;
  RoomListing _listing;
  bool _listingChanged = false;
  // Its lobby and master keys; the initial properties have gone into `_properties`.
  RoomOptions _keys;
  Properties _properties;
  // Of `_properties`, those that are neither lobby nor master keys.
  size_t _undeclaredKeys = 0;
  // The longest present first, which makes it the master.
  std::vector<Member> _members;
  std::vector<PeerId> _receivers;
  PlayerNumber _lastNumber = 0;
  uint32_t _epoch;
};

}  // namespace relay
