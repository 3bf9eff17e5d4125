/*
 * Collects the training ground's marked points from the view and picks places among them.
 * BinderInitialize registers a listener for each kind of point, and the request in Initialize then
 * makes the view send them. GetFreeStandPoint sets the stands against the positions of live
 * characters, measured anew through Clearance at each call.
 */
#include "game/modes/spawn_points/polygon_points.h"

#include <limits>

#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

template <class Payload, class Field>
void SpawnPointProviderPolygonController::Keep(LogicUnit unit, Field& field) {
  // The captured reference outlives this call, so it has to be to a field of this controller,
  // which owns the listener. A new payload replaces the whole field.
  _binder->AddListenerObject(unit, this, [&field](const Payload& sent) { field = sent; });
}

void SpawnPointProviderPolygonController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  Keep<core::SpawnPointInfo>(LogicUnit::SendPlayerPointFromView, _playerPoint);
  Keep<SpawnPoints>(LogicUnit::SendDropItemsPointsFromView, _dropItemsPoints);
  Keep<SpawnPoints>(LogicUnit::SendAreaPointsFromView, _areaPoints);
  Keep<SpawnPoints>(LogicUnit::SendStandPointsFromView, _standPoints);
  Keep<std::vector<WayGroup>>(LogicUnit::SendWayGroupsPointsFromView, _wayPointsGroups);
}

core::SpawnPointInfo SpawnPointProviderPolygonController::GetRandomAreaPoint() const {
  return Random::Current().Pick(_areaPoints);
}

core::SpawnPointInfo SpawnPointProviderPolygonController::GetFreeStandPoint(
    float minDistance) const {
  const auto clearance = [this](const core::SpawnPointInfo& point) { return Clearance(point); };
  SpawnPoints free;
  std::ranges::copy_if(_standPoints, std::back_inserter(free),
                       [&](const auto& point) { return clearance(point) >= minDistance; });
  // With two stands 3 and 5 metres clear and a minimum of 10, none is free and the one at 5 is
  // taken.
  if (free.empty() && !_standPoints.empty()) {
    return *std::ranges::max_element(_standPoints, {}, clearance);
  }
  return Random::Current().Pick(free);
}

float SpawnPointProviderPolygonController::Clearance(const core::SpawnPointInfo& point) const {
  // Infinity passes any minimum, so with nobody alive all stands count as free.
  float clearance = std::numeric_limits<float>::infinity();
  for (const auto& character : _charactersStorage->GetCharacters()) {
    if (const auto model = character->Model(); model->IsLive()) {
      clearance = std::min(clearance, Distance(point.Position, model->Position()));
    }
  }
  return clearance;
}

}  // namespace ringfall::game
