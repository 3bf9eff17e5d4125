#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::services {

class INetworkBootstrapper {
 public:
  virtual ~INetworkBootstrapper() = default;

  virtual void Bind() = 0;
};

// Creates the network services, which last for the whole run, and binds them.
class RelayBootstrapper final : public INetworkBootstrapper, public virtual IDisposable {
 public:
  explicit RelayBootstrapper(Handle<Container> container) : _container(std::move(container)) {}

  void Bind() override;
  // Hands a scene's container every service that Bind has bound.
  void Inject(Container& sceneContainer) const;
  // Drops the callbacks and subscriptions of a match. The services stay usable.
  void Dispose() override;

 private:
  Handle<Container> _container;
};

}  // namespace ringfall::services
