#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

// For rules that reach into most of their scene's services, some of which are bound, or bound anew,
// only while the scene runs. Everything else has its services injected.
class ContainerUser {
 protected:
  explicit ContainerUser(Handle<Container> container) : _container(std::move(container)) {}

  template <class Service>
  std::shared_ptr<Service> Get() const {
    return _container->Resolve<Service>();
  }

  const Handle<Container> _container;
};

}  // namespace ringfall::game
