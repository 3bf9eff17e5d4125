/*
 * Gives access to six spawn point providers through one interface, so that a consumer can depend
 * on it alone. The implementation receives the providers ready made, hands them out through its
 * getters, and has one Initialize that loads them all. A caller runs Initialize first and then
 * asks the provider it needs for points.
 */
#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

// Declarations are enough for shared_ptr here. Code that calls a provider must include that
// provider's own header.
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
  // The getters hand out shared ownership, so a provider that a caller keeps can outlive this
  // container.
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

class SpawnPointProvidersContainer final : public ISpawnPointProvidersContainer {
 public:
  using Inject = Needs<ISpawnPointProviderPlayer, ISpawnPointProviderDropItem,
                       ISpawnPointProviderLandingArea, ISpawnPointProviderAirplane,
                       ISpawnPointProviderWalkingCamera, ISpawnPointProviderBarrels>;
  // The parameters follow the types in Needs one for one. Keep the two lists in step when a
  // provider is added.
  SpawnPointProvidersContainer(std::shared_ptr<ISpawnPointProviderPlayer> player,
                               std::shared_ptr<ISpawnPointProviderDropItem> dropItem,
                               std::shared_ptr<ISpawnPointProviderLandingArea> landingArea,
                               std::shared_ptr<ISpawnPointProviderAirplane> airplane,
                               std::shared_ptr<ISpawnPointProviderWalkingCamera> walkingCamera,
                               std::shared_ptr<ISpawnPointProviderBarrels> barrels);

  std::shared_ptr<ISpawnPointProviderPlayer> SpawnPointProviderPlayer() const override {
    return _player;
  }
  std::shared_ptr<ISpawnPointProviderDropItem> SpawnPointProviderDropItem() const override {
    return _dropItem;
  }
  std::shared_ptr<ISpawnPointProviderLandingArea> SpawnPointProviderLandingArea() const override {
    return _landingArea;
  }
  std::shared_ptr<ISpawnPointProviderAirplane> SpawnPointProviderAirplane() const override {
    return _airplane;
  }
  std::shared_ptr<ISpawnPointProviderWalkingCamera> SpawnPointProviderWalkingCamera()
      const override {
    return _walkingCamera;
  }
  std::shared_ptr<ISpawnPointProviderBarrels> SpawnPointProviderBarrels() const override {
    return _barrels;
  }
  // The getters work before this call too, but a provider such as the walking camera's has an
  // empty set until its view has answered.
  void Initialize() override;

 private:
  // Set by the constructor and not reassigned afterwards, so a getter returns the same provider
  // for the container's whole life.
  std::shared_ptr<ISpawnPointProviderPlayer> _player;
  std::shared_ptr<ISpawnPointProviderDropItem> _dropItem;
  std::shared_ptr<ISpawnPointProviderLandingArea> _landingArea;
  std::shared_ptr<ISpawnPointProviderAirplane> _airplane;
  std::shared_ptr<ISpawnPointProviderWalkingCamera> _walkingCamera;
  std::shared_ptr<ISpawnPointProviderBarrels> _barrels;
};

}  // namespace ringfall::game
