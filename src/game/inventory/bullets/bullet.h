#pragma once

#include <optional>

#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/math.h"

namespace kestrel {
class PhysicsBody;
}

namespace ringfall::game {

inline constexpr char kBulletTag[] = "Bullet";
// Of every collider that belongs to a character.
inline constexpr char kPlayerTag[] = "Player";

// Stops characters, but neither the aim nor bullets.
inline constexpr char kInvisibleObstacleLayer[] = "Invisible Obstacle";

inline LayerMask SolidToShots() {
  return ~MaskOf({kInvisibleObstacleLayer});
}

// A component of a pooled object that is tagged kBulletTag.
class IBullet {
 public:
  virtual ~IBullet() = default;

  virtual int OwnerId() const = 0;
  virtual int Damage() const = 0;
  virtual WeaponDataPtr OwnerWeaponData() const = 0;
  // Absent until it is launched. Its length scales the speed.
  virtual std::optional<Vec3> Direction() const = 0;
  // The offset that the firearm drew; the weapon's view adds it to the aim.
  virtual Vec3 Dispersion() const = 0;
  virtual void SetDispersion(const Vec3& dispersion) = 0;
  virtual Vec3 Position() const = 0;

  virtual void InitializationLogic(int ownerId, int damage, WeaponDataPtr weaponData) = 0;
  // For the next launch only: metres a second that it goes along with, on top of its own flight.
  // A local shot at a copy that runs on by itself goes along with the copy, so that it meets the
  // copy as the aim saw it. A shell goes along with nothing.
  virtual void CarryAlong(const Vec3& velocity) = 0;
  // Launches it. The time is in seconds of the room's clock.
  virtual void InitializationView(const Vec3& position, const Vec3& direction, double shotTime) = 0;
  // For this flight.
  virtual void PassThrough(const PhysicsBody& shooter) = 0;
  virtual void SetOnCollisionCallback(Delegate<> onCollision) = 0;
  // Ends the flight at once; the object is back in its pool a frame later.
  virtual void Despawn() = 0;
};

class IBulletFactory {
 public:
  virtual ~IBulletFactory() = default;

  // Warns and gives an empty handle when the calibre has no pool.
  virtual Handle<IBullet> CreateBullet(const std::string& bulletName) = 0;
};

}  // namespace ringfall::game
