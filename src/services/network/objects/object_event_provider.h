#pragma once

#include <string>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::services {

// The creator's nickname, and the object.
using NetworkPlayerCreatedDeleage = Delegate<const std::string&, SceneObject&>;
// The object, its owner's player number, and whether that is this client.
using NetworkPlayerDestroyedDeleage = Delegate<SceneObject&, int, bool>;

class INetworkObjectEventProvider : public virtual IDisposable {
 public:
  // Only for the objects of other clients.
  Event<const std::string&, SceneObject&> OnNetworkObjectCreated;
  // For any object, before it goes: its owner destroyed it or left, or this client left.
  Event<SceneObject&, int, bool> OnNetworkOjectDestroyed;
};

class RelayObjectEventProvider final : public INetworkObjectEventProvider, public Listener {
 public:
  RelayObjectEventProvider();

  void Dispose() override;
};

}  // namespace ringfall::services
