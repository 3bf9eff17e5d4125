#pragma once

#include <optional>

#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/math.h"

namespace kestrel {
class PhysicsBody;
class SceneObject;
}  // namespace kestrel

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
  // Metres a second as it leaves the muzzle.
  virtual float Speed() const = 0;
  // Seconds of the room's clock when it was fired, once it is launched.
  virtual double ShotTime() const = 0;

  virtual void InitializationLogic(int ownerId, int damage, WeaponDataPtr weaponData) = 0;
  // Makes this flight this client's own shot, aimed at the copy that `aimedAt` names, if any: a
  // copy of a character simulated elsewhere, which goes on by itself. A copy stands where its owner
  // will be when the shot gets there, so the shot counts when its line meets the copy as the copy
  // stood at the shot. The bullet therefore flies on its own line, which meets the scenery as the
  // shot does where it is decided, and meets the copy that it was aimed at where that copy's owner
  // was, as far as this client has heard by then, when the shot got as far as the bullet is; and it
  // passes by every other copy that runs on by itself: one that runs into it is not hit where its
  // owner is. A shell goes along with every step of the copy, and falls as it flies, but bursts on
  // whatever it meets.
  virtual void CarryAlong(const SceneObject* aimedAt) = 0;
  // Makes this flight another client's shot, replayed here: as below. A shot fired here by anyone
  // else, such as a copy's bot, meets whatever it runs into.
  virtual void Replay() = 0;
  // Whether this flight passes by the character of that object without a hit where it meets it at
  // that point: as above; and a replayed shot passes by a character whose damage is decided here,
  // since it is judged along its way where the character had been as it got there.
  virtual bool PassesBy(const SceneObject& character, const Vec3& point) const = 0;
  // Launches it. The time is in seconds of the room's clock. Another client's shot is replayed as
  // if it had flown since then: where it has come by now, it meets each character whose damage this
  // client decides where that character was as the bullet passed it.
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
  // Metres a second of that calibre's bullets as they leave the muzzle; null when it has no pool,
  // or none of its bullets is left.
  virtual std::optional<float> Speed(const std::string& bulletName) = 0;
};

}  // namespace ringfall::game
