#pragma once

#include "core/lbv/binder.h"
#include "game/inventory/items/inventory_item.h"
#include "game/inventory/weapons/weapon_data.h"

namespace kestrel {
class SceneObject;
struct Material;
}  // namespace kestrel

namespace ringfall::services {
class INetworkRPCController;
}

namespace ringfall::game {

class IBullet;
class ICharacter;
class IWeaponAimBehavior;
class IWeaponAnimatorController;
class IWeaponMagazine;

// All go from logic to view; the view answers GetSpawnBulletPointFromView with the muzzle's Ray.
KESTREL_ENUM(EWeaponLogicUnit, ShotToCameraDirection, ShotToWeaponDirection, NetworkShot,
             SetLookAtPosition, SetVisible, SetVisibleHands, SetHandsMaterial, SetRpcController,
             SetParent, SetViewportShotValues, GetSpawnBulletPointFromView, ShowBloodFx,
             ShowGroundFx, Reload, Dispose);

// Another client's shot, with the bullet that replays it here.
struct NetworkShotData {
  Vec3 Position;
  Vec3 Direction;
  Handle<IBullet> Bullet;
  // In seconds of the room's clock.
  double ShotTime = 0;
};

// A firearm or the fists. Once disposed, its model is back in the pool and it does nothing more.
class IWeapon : public virtual IInventoryItem, public core::ILogic<EWeaponLogicUnit> {
 public:
  virtual const WeaponDataPtr& WeaponData() const = 0;
  virtual Handle<ICharacter> Owner() const = 0;
  virtual std::shared_ptr<IWeaponAnimatorController> WeaponAnimatorController() const = 0;
  // Null for the fists.
  virtual std::shared_ptr<IWeaponMagazine> WeaponMagazine() const = 0;
  virtual std::shared_ptr<IWeaponAimBehavior> AimBehavior() const = 0;
  // It is in its owner's hand.
  virtual bool Selected() const = 0;
  virtual bool Visible() const = 0;

  // Turns the muzzle to a world point: how bots aim.
  virtual void SetRotationToPosition(const Vec3& position) = 0;
  virtual void SetVisible(bool visible) = 0;
  // The first-person hands, which are part of the model.
  virtual void SetVisibleHands(bool visible) = 0;
  virtual void SetHandsMaterial(std::shared_ptr<const Material> material) = 0;
  virtual void SetSelectedState(bool state) = 0;
  virtual void SetParent(Handle<SceneObject> parentTransform) = 0;
  virtual void SetRpcController(Handle<services::INetworkRPCController> controller) = 0;
  // The point of the screen, 0 to 1, through which the local player aims.
  virtual void SetViewportShotValues(const Vec2& values) = 0;

  // Callers ask this first: the two local shots themselves refuse nothing.
  virtual bool GetShootAvailable() const = 0;
  // The local player's shot.
  virtual void ShotToCameraDirection() = 0;
  // A bot's shot.
  virtual void ShotToWeaponDirection() = 0;
  // Replays one bullet or blow of another client. Ignores numbers that make no sense.
  virtual void NetworkShot(const Vec3& position, const Vec3& direction, double shotTime) = 0;

  EWeaponType WeaponType() const { return WeaponData()->WeaponType; }

  Event<> OnShot;
};

class IWeaponFactory {
 public:
  virtual ~IWeaponFactory() = default;

  // The weapon comes hidden, and in no slot. The owner needs its attachment points by now.
  virtual std::shared_ptr<IWeapon> CreateWeapon(const std::string& weaponKey,
                                                Handle<ICharacter> owner) = 0;
};

}  // namespace ringfall::game
