/*
 * Joins disposal, frames, pause and quit into one interface, with a separate start, for the object
 * that runs a scene.
 */
#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {

// A scene's composition root.
class IInfrastructure : public virtual IDisposable,
                        public IUpdatable,
                        public IApplicationPauseListener,
                        public IApplicationQuitListener {
 public:
  virtual void Initialization() = 0;
};

}  // namespace ringfall::core
