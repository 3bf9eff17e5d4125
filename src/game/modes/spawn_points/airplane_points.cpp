/*
 * Keeps the airplane's points as the view sends them and looks them up at random, by distance or
 * by id. The request in Initialize makes the view answer on the same unit, so BinderInitialize has
 * to come first and the lookups after both.
 */
#include "game/modes/spawn_points/airplane_points.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

using core::SpawnPointInfo;

void SpawnPointProviderAirplaneController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::GetSpawnPoints, this, [this](const MarkedPoints& objects) {
    _spawnPointsInfo = ToSpawnPoints(objects);
    Random::Current().Shuffle(_spawnPointsInfo);
  });
}

SpawnPointInfo SpawnPointProviderAirplaneController::GetRandomAirplaneSpawnPoint() const {
  return Random::Current().Pick(_spawnPointsInfo);
}

std::optional<SpawnPointInfo> SpawnPointProviderAirplaneController::GetFarAirplaneSpawnPoint(
    const Vec3& position) const {
  // Squared lengths rank the points as the lengths would, without the roots; the end comes back
  // only for an empty list.
  const auto point = std::ranges::max_element(_spawnPointsInfo, {}, [&](const auto& each) {
    return SquaredLength(each.Position - position);
  });
  return point == _spawnPointsInfo.end() ? std::nullopt : std::optional(*point);
}

std::optional<SpawnPointInfo> SpawnPointProviderAirplaneController::GetSpawnPointById(
    std::string_view name) const {
  const auto point = std::ranges::find(_spawnPointsInfo, name, &SpawnPointInfo::Id);
  return point == _spawnPointsInfo.end() ? std::nullopt : std::optional(*point);
}

}  // namespace ringfall::game
