#pragma once

#include "core/lbv/view.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

// What the views of firearms and fists share. One is added to a pooled model for one weapon's life.
class WeaponView : public core::View<EWeaponLogicUnit> {
 public:
  void SetDependeces(std::shared_ptr<core::IPoolWrapper> poolWrapper);
  void Wake() override;
  void BinderInitialize(core::BinderRef<EWeaponLogicUnit> binder) override;

  // The muzzle.
  Handle<SceneObject> SpawnBulletPoint;

 protected:
  using Unit = EWeaponLogicUnit;

  // From the muzzle on.
  Ray Barrel() const;

  // These two do nothing without a sender: for bots, and in the hub.
  void AnnounceShot(const Ray& shot);
  void AnnounceReload();

  // Both come from the logic whichever view it has, and only one view has a use for them.
  virtual void SetLookAtPosition(const Vec3& /*point*/) {}
  virtual void SetViewportShotValues(const Vec2& /*point*/) {}

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;

 private:
  void SetHandsMaterial(std::shared_ptr<const Material> material);
  void AttachTo(Handle<SceneObject> parent);
  void ReturnToPool();

  Handle<SceneObject> _hands;
  Handle<services::INetworkRPCController> _rpcController;
};

}  // namespace ringfall::game
