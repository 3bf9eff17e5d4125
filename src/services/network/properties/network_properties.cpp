/*
 * Reads and writes the room's shared properties and runs the subscribers of a key when it changes.
 * No value is cached here: reads look into the joined room, writes go to the relay, and the
 * client's change notices come back through NotifyChanges. Subscribers are handed no value, so
 * they have to read the new one themselves.
 */
#include "services/network/properties/network_properties.h"

#include "services/network/relay_client.h"

namespace ringfall::services {

bool RelayProperties::LocalPlayerIsMaster() const {
  return Relay().IsMaster();
}

void RelayProperties::SubscribeChangeProperty(const std::string& propName, Delegate<> onChange) {
  // Duplicates are kept: a delegate that is added twice runs twice, and each
  // UnSubscribeChangeProperty takes out one entry.
  _onChangePropertySubscribes[propName].push_back(std::move(onChange));
  ChangeInvokator(propName);
}

void RelayProperties::UnSubscribeChangeProperty(const std::string& propName,
                                                const Delegate<>& onChange) {
  std::vector<Delegate<>>& subscribers = _onChangePropertySubscribes[propName];
  if (const auto first = std::ranges::find(subscribers, onChange); first != subscribers.end()) {
    subscribers.erase(first);
  }
}

void RelayProperties::NotifyChanges(const relay::Properties& changes) {
  for (const auto& [key, value] : changes) {
    ChangeInvokator(key);
  }
}

void RelayProperties::ChangeInvokator(const std::string& propName) {
  const auto found = _onChangePropertySubscribes.find(propName);
  if (found != _onChangePropertySubscribes.end()) {
    // A copy, since subscribers may come and go meanwhile.
    for (const Delegate<>& onChange : std::vector(found->second)) {
      // A subscriber that an earlier one has just removed is still in the copy, so it is invoked
      // this once more.
      onChange();
    }
  }
}

RelayRoomProperties::RelayRoomProperties() {
  RelayClient::Current().OnRoomPropertiesChanged.Add(this, &RelayRoomProperties::NotifyChanges);
}

void RelayRoomProperties::SetProperty(const std::string& propName, NetworkValue value) {
  Relay().SetRoomProperties({{propName, std::move(value)}});
}

NetworkValue RelayRoomProperties::GetProperty(const std::string& propName) const {
  const relay::JoinedRoom* room = Relay().Room();
  return room ? room->RoomProperties().Get(propName) : nullptr;
}

void RelayRoomProperties::ClearProperties() {
  if (const relay::JoinedRoom* room = Relay().Room()) {
    // The nulls are gathered first and sent in one call, since a write inside the loop could
    // change the set that is being walked.
    relay::Properties nulls;
    for (const auto& [key, value] : room->RoomProperties()) {
      if (room->MayWrite(key)) {
        nulls.Set(key, nullptr);
      }
    }
    Relay().SetRoomProperties(nulls);
  }
}

}  // namespace ringfall::services
