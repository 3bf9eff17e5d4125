#pragma once

#include "kestrel/support/type_name.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::game {

class IPlayer;

// Gives a match's player its id, state stream, remote calls and properties.
class IPlayerNetworkContainerBuilder {
 public:
  virtual ~IPlayerNetworkContainerBuilder() = default;

  virtual void BuildNetworkWithPlayer(IPlayer& player, SceneObject& playerView) = 0;
};

class PlayerNetworkContainerBuilder final : public IPlayerNetworkContainerBuilder {
 public:
  void BuildNetworkWithPlayer(IPlayer& player, SceneObject& playerView) override;
};

}  // namespace ringfall::game
