#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "relay/client/client_listener.h"

namespace relay {

// The client's picture of its room, as far as notices have been dispatched. It only keeps the
// books; a change that cannot be true throws ProtocolError.
class JoinedRoom {
 public:
  explicit JoinedRoom(notice::RoomJoined joined);

  const std::string& Name() const { return _name; }
  const Properties& RoomProperties() const { return _properties; }
  // The longest present first.
  const std::vector<Player>& Players() const { return _players; }
  const Player* FindPlayer(int number) const;
  const Player& LocalPlayer() const { return *FindPlayer(_localNumber); }
  int MasterNumber() const { return _players.front().Number; }
  bool IsMaster() const { return MasterNumber() == _localNumber; }
  bool MayWrite(const std::string& key) const;

  bool HasObject(ObjectId id) const { return _lastSequences.contains(id); }
  bool OwnsObject(ObjectId id) const { return id.Owner == _localNumber && HasObject(id); }
  std::vector<ObjectId> ObjectsOf(int player) const;
  ObjectId NextLocalObjectId();

  void AddPlayer(const notice::PlayerEntered& entered);
  void RemovePlayer(int number);
  void MergePlayerProperties(int number, const Properties& changes);

  void MergeLocalWrite(const Properties& changes);
  void ConfirmLocalWrite();
  // Returns the changes that took effect. A key with an unconfirmed local write keeps its value:
  // the server will apply that write after this one, so everybody ends up agreeing.
  Properties MergeRemoteWrite(const Properties& changes);

  void AddObject(ObjectId id);
  void RemoveObject(ObjectId id) { _lastSequences.erase(id); }
  // False for a sample that is not the newest of a known object.
  bool AcceptSample(ObjectId id, uint32_t sequence);

 private:
  std::string _name;
  Properties _properties;
  std::vector<std::string> _masterKeys;
  std::deque<Properties> _unconfirmedWrites;
  std::vector<Player> _players;
  int _localNumber = 0;
  std::map<ObjectId, uint32_t> _lastSequences;
  uint16_t _lastSerial = 0;
};

}  // namespace relay
