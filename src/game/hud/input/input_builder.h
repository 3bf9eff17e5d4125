#pragma once

#include <memory>

#include "kestrel/support/disposable.h"

namespace ringfall::game {

class IPlayer;

// Says what the controls do in one phase of play. They work for as long as the builder is held.
class IInputBuilder : public virtual IDisposable {
 public:
  // Replaces every subscription of the input hub.
  virtual void BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) = 0;
};

}  // namespace ringfall::game
