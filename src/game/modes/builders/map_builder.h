/*
 * Declares the step that sets up the radar and the full screen map together, from one player and
 * one pair of corners.
 */
#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IFullScreenMap;
class IPlayer;
class IRadar;

class IMapBuilder {
 public:
  // Virtual, so that the builder can be destroyed through this interface.
  virtual ~IMapBuilder() = default;
  // The corners are the edges of the map picture.
  virtual void Build(const std::shared_ptr<IPlayer>& player, const Vec3& northEast,
                     const Vec3& southWest) = 0;
};

class MapBuilder final : public IMapBuilder {
 public:
  using Inject = Needs<IRadar, IFullScreenMap>;
  // Only stores the two maps; neither is initialized here before Build.
  MapBuilder(std::shared_ptr<IRadar> radar, std::shared_ptr<IFullScreenMap> screenMap)
      : _radar(std::move(radar)), _screenMap(std::move(screenMap)) {}

  void Build(const std::shared_ptr<IPlayer>& player, const Vec3& northEast,
             const Vec3& southWest) override;

 private:
  std::shared_ptr<IRadar> _radar;
  std::shared_ptr<IFullScreenMap> _screenMap;
};

}  // namespace ringfall::game
