/*
 * Keeps the walking camera's points in the order in which the view sends them, and finds them at
 * random or by id. Initialize only raises the request; the listener added by BinderInitialize
 * stores the answer, so BinderInitialize must come first.
 */
#include "game/modes/spawn_points/walking_camera_points.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

void SpawnPointProviderWalkingCameraController::BinderInitialize(
    core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(
      LogicUnit::GetSpawnPointsFromView, this,
      [this](const MarkedPoints& objects) { _spawnPointsInfo = ToSpawnPoints(objects); });
}

void SpawnPointProviderWalkingCameraController::Initialize() {
  _binder->InvokeEvent(LogicUnit::GetSpawnPoints);
}

core::SpawnPointInfo SpawnPointProviderWalkingCameraController::GetRandomAirplaneSpawnPoint()
    const {
  return Random::Current().Pick(_spawnPointsInfo);
}

// Ids are scene object names; among duplicates the first in hierarchy order wins.
std::optional<core::SpawnPointInfo> SpawnPointProviderWalkingCameraController::GetSpawnPointById(
    std::string_view id) const {
  const auto point = std::ranges::find(_spawnPointsInfo, id, &core::SpawnPointInfo::Id);
  return point == _spawnPointsInfo.end() ? std::nullopt : std::optional(*point);
}

}  // namespace ringfall::game
