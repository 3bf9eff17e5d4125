#pragma once

#include <memory>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/type_name.h"

namespace ringfall::game {

class IPlayer;

// Runs one match by its mode's rules. The scene's root owns it, and disposes it after every
// service.
class IGameModeState : public core::IUpdatable, public virtual IDisposable {
 public:
  // Binds the mode's own services into the scene's container, and starts the match.
  virtual void Initialize(std::shared_ptr<IPlayer> localPlayer) = 0;
};

}  // namespace ringfall::game
