/*
 * Keeps the barrels in the order they came, without duplicates, and tells listeners only after the
 * list has changed.
 */
#include "game/loot/barrels/barrels_storage.h"

#include "kestrel/support/error.h"

namespace ringfall::game {
namespace {

void Require(const std::shared_ptr<IBarrel>& barrel) {
  if (!barrel) {
    throw Error("Error. Barrel shouldn't be null.");
  }
}

}  // namespace

void BarrelsStorage::Add(std::shared_ptr<IBarrel> barrel) {
  Require(barrel);
  if (std::ranges::find(_barrels, barrel) == _barrels.end()) {
    _barrels.push_back(barrel);
    OnAddBarrel(*barrel);
  }
}

// The parameter is a copy, so the barrel outlives the handlers even when the list held the last
// other reference.
void BarrelsStorage::Remove(std::shared_ptr<IBarrel> barrel) {
  Require(barrel);
  if (std::erase(_barrels, barrel) > 0) {
    OnRemoveBarrel(*barrel);
  }
}

std::shared_ptr<IBarrel> BarrelsStorage::GetBarrelByPosition(const Vec3& position) const {
  // The oldest match wins if two barrels share a place.
  const auto found = std::ranges::find_if(
      _barrels, [&](const auto& barrel) { return NearlyEqual(barrel->Position(), position); });
  return found == _barrels.end() ? nullptr : *found;
}

// The barrels leave without OnRemoveBarrel being raised for them.
void BarrelsStorage::Dispose() {
  _barrels.clear();
  OnBarrelsCreated.Clear();
  OnAddBarrel.Clear();
  OnRemoveBarrel.Clear();
}

}  // namespace ringfall::game
