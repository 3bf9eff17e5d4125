#pragma once

#include <memory>
#include <vector>

#include "kestrel/support/math.h"

// Where a character's carried weapons hang, and which of them show, for each camera. The viewport
// values are the point of the screen through which the weapon in hand aims.
namespace ringfall::game {

class IWeapon;

// Only the weapon in hand shows, with its hands.
class WeaponFirstPersonCameraUpdateStates {
 public:
  explicit WeaponFirstPersonCameraUpdateStates(const Vec2& viewportValues)
      : _viewportValues(viewportValues) {}

  void UpdateWeaponsStates(const std::vector<std::shared_ptr<IWeapon>>& weapons) const;

 private:
  Vec2 _viewportValues;
};

// Besides the weapon in hand, one pistol shows on the hip and one long weapon on the back.
class WeaponThirdPersonCameraUpdateStates {
 public:
  explicit WeaponThirdPersonCameraUpdateStates(const Vec2& viewportValues)
      : _viewportValues(viewportValues) {}

  void UpdateWeaponsStates(const std::vector<std::shared_ptr<IWeapon>>& weapons) const;

 private:
  Vec2 _viewportValues;
};

}  // namespace ringfall::game
