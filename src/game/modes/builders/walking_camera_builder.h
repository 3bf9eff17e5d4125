#pragma once

#include <memory>

#include "core/spawning/spawn_point_info.h"
#include "kestrel/support/delegate.h"

namespace ringfall::game {

class IPlayer;

// The camera's flight before the local player's first spawn.
class IWalkingCameraBuilder {
 public:
  virtual ~IWalkingCameraBuilder() = default;
  // `onPlayerSpawned` may be empty.
  virtual void Build(std::shared_ptr<IPlayer> player, const core::SpawnPointInfo& playerSpawnPoint,
                     Delegate<> onPlayerSpawned) = 0;
};

}  // namespace ringfall::game
