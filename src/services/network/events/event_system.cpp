/*
 * Stands between the relay client and the game's room events. The constructor subscribes to the
 * client and passes its notices on to the public events, while the raising methods send through
 * the client. Mastership is asked of the client each time rather than stored here, so a change of
 * master takes effect with the next call.
 */
#include "services/network/events/event_system.h"

#include "services/network/relay_client.h"

namespace ringfall::services {

RelayEventSystem::RelayEventSystem() {
  RelayClient& client = RelayClient::Current();
  client.OnPlayerEntered.Add(this, [this](int player) { OnPlayerConnected(player); });
  client.OnPlayerLeft.Add(this, [this](int player) { OnPlayerDisconnected(player); });
  client.OnMasterSwitched.Add(this, [this](int master) { OnChangeMaster(master); });
  client.OnEvent.Add(this, [this](const relay::notice::Event& event) {
    // The content's type alone decides, not the event's code, so a listener has to subscribe to
    // the event that matches what the sender passed.
    if (const auto* table = event.Content.TryAs<NetworkTable>()) {
      OnReciveDictionaryEvent(event.Code, *table, event.Sender);
    } else {
      OnReciveEvent(event.Code, event.Content, event.Sender);
    }
  });
}

bool RelayEventSystem::LocalPlayerIsMaster() const {
  return Relay().IsMaster();
}

int RelayEventSystem::MasterId() const {
  const relay::JoinedRoom* room = Relay().Room();
  return room ? room->MasterNumber() : 0;
}

void RelayEventSystem::RaiseEvent(uint8_t eventId, NetworkValue content, ETargetGroup targetGroup) {
  using enum relay::EReceivers;
  Relay().RaiseEvent(eventId, std::move(content), targetGroup == ETargetGroup::All ? All : Others);
}

void RelayEventSystem::MasterRaiseEvent(uint8_t eventId, NetworkValue content,
                                        ETargetGroup targetGroup) {
  // On a client that is not the master the content is dropped without notice.
  if (LocalPlayerIsMaster()) {
    RaiseEvent(eventId, std::move(content), targetGroup);
  }
}

void RelayEventSystem::MasterStreamEvent(uint8_t eventId, NetworkValue content) {
  if (LocalPlayerIsMaster()) {
    Relay().RaiseEvent(eventId, std::move(content), relay::EReceivers::Others,
                       relay::EDelivery::Unreliable);
  }
}

// Removes the listeners but not the constructor's subscriptions to the client, so listeners added
// afterwards are served again.
void RelayEventSystem::Dispose() {
  OnPlayerConnected.Clear();
  OnPlayerDisconnected.Clear();
  OnReciveDictionaryEvent.Clear();
  OnReciveEvent.Clear();
  OnChangeMaster.Clear();
}

}  // namespace ringfall::services
