/*
 * Loads the zone's steps from a JSON table whose keys are the step numbers, and hands them out one
 * at a time as copies.
 */
#include "game/modes/death_area/steps.h"

#include "core/providers/json_table.h"

namespace ringfall::game {

void DeathAreaDataProvider::LoadData(std::string_view jsonPath) {
  using Table = OrderedMap<std::string, DeathAreaStepData>;
  // Filled apart from _stepDatas and moved in last, so a throw on a bad key leaves the old steps
  // in place.
  OrderedMap<int, DeathAreaStepData> steps;
  for (const auto& [key, step] : core::LoadTable<Table>(*_resourceProvider, jsonPath)) {
    const auto number = ParseInt(key);
    if (!number || steps.Contains(*number)) {
      throw Error("Error. Step \"{}\" is no number, or is repeated, in {}.", key, jsonPath);
    }
    steps[*number] = step;
  }
  _stepDatas = std::move(steps);
}

std::optional<DeathAreaStepData> DeathAreaDataProvider::GetStepData(int index) const {
  const DeathAreaStepData* step = _stepDatas.Find(index);
  return step ? std::optional(*step) : std::nullopt;
}

}  // namespace ringfall::game
