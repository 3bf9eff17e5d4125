#pragma once

#include <optional>

#include "kestrel/support/container.h"
#include "kestrel/support/math.h"

namespace ringfall::game {
class ICharacter;
class IWeapon;
}  // namespace ringfall::game

// What a player would make of the battle in the current engine.
namespace ringfall::drive {

struct Zone {
  // 0 at the centre and 1 on the edge.
  float Depth(const Vec3& point) const { return Length(Flat(point - Center)) / Radius; }

  Vec3 Center{};
  // Endless in a match that shows none.
  float Radius = std::numeric_limits<float>::infinity();
};

Zone ReadZone(Container& scene);
// The zone's circle, drawn or still to come; endless outside a Survival.
Zone ReadCircle(Container& scene);
bool IsSurvival(Container& scene);
// The living, nearest first.
std::vector<std::shared_ptr<game::ICharacter>> ListEnemies(Container& scene,
                                                           const game::ICharacter& player);
std::vector<Vec3> ListBackpacks(Container& scene);

Vec3 ChestOf(const game::ICharacter& character);
bool CanSee(const game::ICharacter& player, const game::ICharacter& enemy);
bool IsFalling(const game::ICharacter& character);
// A firearm with rounds left. Null is none.
bool IsLoaded(const std::shared_ptr<game::IWeapon>& weapon);
bool CarriesLoadedWeapon(const game::ICharacter& character);
// Metres within which the weapon in hand mostly hits.
float SureRangeOf(const game::ICharacter& character);

}  // namespace ringfall::drive
