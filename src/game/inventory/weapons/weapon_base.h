#pragma once

#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

// What firearms and fists share: their parts, and the messages that place and dress the model.
class WeaponBase : public AbstractInventoryItem, public IWeapon {
 public:
  const WeaponDataPtr& WeaponData() const final { return _weaponData; }
  Handle<ICharacter> Owner() const final { return _owner; }
  std::shared_ptr<IWeaponAnimatorController> WeaponAnimatorController() const final {
    return _animator;
  }
  std::shared_ptr<IWeaponAimBehavior> AimBehavior() const final { return _aimBehavior; }
  bool Selected() const final { return _selected; }
  bool Visible() const final { return _visible; }

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void SetRotationToPosition(const Vec3& position) final;
  void SetVisible(bool visible) final;
  void SetVisibleHands(bool visible) final;
  void SetHandsMaterial(std::shared_ptr<const Material> material) final;
  void SetSelectedState(bool state) final;
  void SetParent(Handle<SceneObject> parentTransform) final;
  void SetRpcController(Handle<services::INetworkRPCController> controller) final;
  void SetViewportShotValues(const Vec2& values) final;
  void Dispose() final;

 protected:
  WeaponBase(Handle<ICharacter> owner, WeaponDataPtr weaponData,
             std::shared_ptr<IInventoryItemData> itemData,
             std::shared_ptr<IWeaponAnimatorController> animator,
             std::shared_ptr<IWeaponAimBehavior> aimBehavior);

  // Runs once, as part of Dispose.
  virtual void Release() = 0;
  // When its owner takes it into the hands.
  virtual void TakenUp() {}
  bool IsDisposed() const { return _isDisposed; }

  // A removed weapon is still put away by its owner, but has no view any more.
  template <class... Payload>
  void Send(LogicUnit unit, Payload... payload) const {
    if (_binder && !_isDisposed) {
      _binder->InvokeEvent(unit, std::move(payload)...);
    }
  }

 private:
  Handle<ICharacter> _owner;
  WeaponDataPtr _weaponData;
  std::shared_ptr<IWeaponAnimatorController> _animator;
  std::shared_ptr<IWeaponAimBehavior> _aimBehavior;
  core::BinderRef<LogicUnit> _binder;
  bool _selected = false;
  bool _visible = false;
  bool _isDisposed = false;
};

}  // namespace ringfall::game
