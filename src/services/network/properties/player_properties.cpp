/*
 * Ties a property set to the player who owns the scene object, found through the object's
 * NetworkView. The owner's number is looked up at each use instead of being stored, so the
 * component may wake before the view is attached. An instance hears the changes of all players and
 * passes on just those of its owner.
 */
#include "services/network/properties/player_properties.h"

#include "services/network/objects/network_view.h"
#include "services/network/relay_client.h"

namespace ringfall::services {

void RelayPlayerProperties::Wake() {
  RelayClient::Current().OnPlayerPropertiesChanged.Add(
      this, [this](int player, const relay::Properties& changes) {
        if (player == OwnerNumber()) {
          NotifyChanges(changes);
        }
      });
}

void RelayPlayerProperties::SetProperty(const std::string& propName, NetworkValue value) {
  const relay::JoinedRoom* room = Relay().Room();
  if (room && room->LocalPlayer().Number == OwnerNumber()) {
    Relay().SetLocalPlayerProperties({{propName, std::move(value)}});
  }
}

NetworkValue RelayPlayerProperties::GetProperty(const std::string& propName) const {
  const relay::JoinedRoom* room = Relay().Room();
  // An owner who is not found in the room makes the read give null, like a missing room.
  const relay::Player* owner = room ? room->FindPlayer(OwnerNumber()) : nullptr;
  return owner ? owner->PlayerProperties.Get(propName) : nullptr;
}

void RelayPlayerProperties::ClearProperties() {
  if (const relay::JoinedRoom* room = Relay().Room()) {
    relay::Properties nulls;
    for (const auto& [key, value] : room->LocalPlayer().PlayerProperties) {
      nulls.Set(key, nullptr);
    }
    Relay().SetLocalPlayerProperties(nulls);
  }
}

int RelayPlayerProperties::OwnerNumber() const {
  return NetworkView::Of(Object()).OwnerNumber();
}

}  // namespace ringfall::services
