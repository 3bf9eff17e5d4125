#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

class ISpawnPointProviderAirplane;
class ISpawnPointProviderBarrels;
class ISpawnPointProviderDropItem;
class ISpawnPointProviderLandingArea;
class ISpawnPointProviderPlayer;
class ISpawnPointProviderWalkingCamera;

// Every set of marked places that a match's scene has.
class ISpawnPointProvidersContainer {
 public:
  virtual ~ISpawnPointProvidersContainer() = default;
  virtual std::shared_ptr<ISpawnPointProviderPlayer> SpawnPointProviderPlayer() const = 0;
  virtual std::shared_ptr<ISpawnPointProviderDropItem> SpawnPointProviderDropItem() const = 0;
  virtual std::shared_ptr<ISpawnPointProviderLandingArea> SpawnPointProviderLandingArea() const = 0;
  virtual std::shared_ptr<ISpawnPointProviderAirplane> SpawnPointProviderAirplane() const = 0;
  virtual std::shared_ptr<ISpawnPointProviderWalkingCamera> SpawnPointProviderWalkingCamera()
      const = 0;
  virtual std::shared_ptr<ISpawnPointProviderBarrels> SpawnPointProviderBarrels() const = 0;
  // Loads the points of all six.
  virtual void Initialize() = 0;
};

}  // namespace ringfall::game
