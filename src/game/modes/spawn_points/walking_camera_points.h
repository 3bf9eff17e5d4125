/*
 * Declares a set of scene viewpoints that can be drawn at random or looked up by name, filled over
 * a binder by calling BinderInitialize and then Initialize.
 */
#pragma once

#include <optional>

#include "core/lbv/binder.h"
#include "game/modes/spawn_points/spawn_points.h"

namespace ringfall::game {

// The controller raises the first and listens for the second, which carries the points.
KESTREL_ENUM(ESpawnPointProviderWalkingCameraLogicUnit, GetSpawnPoints, GetSpawnPointsFromView);

// The scene's viewpoints, for the intro flight and the results' backdrop.
class ISpawnPointProviderWalkingCamera
    : public core::ILogic<ESpawnPointProviderWalkingCameraLogicUnit> {
 public:
  virtual void Initialize() = 0;
  // Any of the viewpoints.
  virtual core::SpawnPointInfo GetRandomAirplaneSpawnPoint() const = 0;
  // Empty when no viewpoint has exactly this id.
  virtual std::optional<core::SpawnPointInfo> GetSpawnPointById(std::string_view id) const = 0;
};

class SpawnPointProviderWalkingCameraController final : public ISpawnPointProviderWalkingCamera,
                                                        public Listener {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  core::SpawnPointInfo GetRandomAirplaneSpawnPoint() const override;
  std::optional<core::SpawnPointInfo> GetSpawnPointById(std::string_view id) const override;

 private:
  // Replaced as a whole by each answer from the view, and empty before the first.
  SpawnPoints _spawnPointsInfo;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
