#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::core {

// Binds what the hub and a match have in common: sound, overlays, controls, cameras and weapons.
void BindPlayServices(Container& container);

// Pairs one of the container's logic objects with its view.
template <class Logic, class ViewReference>
void Connect(Container& container, ViewReference&& view) {
  BinderExtension::Bind(container.Resolve<Logic>(), view);
}

}  // namespace ringfall::core
