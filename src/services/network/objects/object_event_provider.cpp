/*
 * Turns the notices of NetworkObjects, which carry views, into events that carry scene objects. It
 * subscribes once, in the constructor, and Dispose empties just the provider's own subscriber
 * lists, so it goes on listening and serves whoever subscribes afterwards.
 */
#include "services/network/objects/object_event_provider.h"

#include "services/network/objects/network_objects.h"

namespace ringfall::services {

RelayObjectEventProvider::RelayObjectEventProvider() {
  NetworkObjects& objects = NetworkObjects::Current();
  objects.OnInstantiated.Add(this,
                             [this](NetworkView& view, const relay::Player& creator, uint32_t) {
                               if (!creator.IsLocal) {
                                 OnNetworkObjectCreated(creator.Nickname, view.Object());
                               }
                             });
  objects.OnDestroying.Add(this, [this](NetworkView& view) {
    OnNetworkOjectDestroyed(view.Object(), view.OwnerNumber(), view.IsMine());
  });
}

void RelayObjectEventProvider::Dispose() {
  OnNetworkObjectCreated.Clear();
  OnNetworkOjectDestroyed.Clear();
}

}  // namespace ringfall::services
