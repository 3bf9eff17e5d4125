/*
 * Holds the state that weapons share and passes the setters on to the view as events through Send.
 * Selection, visibility and disposal are remembered here, while parent, hands, material and aim
 * point are forwarded without being stored.
 */
#include "game/inventory/weapons/weapon_base.h"

#include "game/inventory/aiming/aim_behavior.h"

namespace ringfall::game {

WeaponBase::WeaponBase(Handle<ICharacter> owner, WeaponDataPtr weaponData,
                       std::shared_ptr<IInventoryItemData> itemData,
                       std::shared_ptr<IWeaponAnimatorController> animator,
                       std::shared_ptr<IWeaponAimBehavior> aimBehavior)
    : AbstractInventoryItem(std::move(itemData)),
      _owner(std::move(owner)),
      _weaponData(std::move(weaponData)),
      _animator(std::move(animator)),
      _aimBehavior(std::move(aimBehavior)) {}

void WeaponBase::SetRotationToPosition(const Vec3& position) {
  Send(LogicUnit::SetLookAtPosition, position);
}

void WeaponBase::SetSelectedState(bool state) {
  // Each call stores the state, but TakenUp runs only on the change from false to true: two calls
  // with true run it once, and false merely clears the flag.
  if (std::exchange(_selected, state) != state && state) {
    TakenUp();
  }
}

void WeaponBase::SetVisible(bool visible) {
  _visible = visible;
  Send(LogicUnit::SetVisible, visible);
}

void WeaponBase::SetVisibleHands(bool visible) {
  Send(LogicUnit::SetVisibleHands, visible);
}

void WeaponBase::SetHandsMaterial(std::shared_ptr<const Material> material) {
  Send(LogicUnit::SetHandsMaterial, std::move(material));
}

void WeaponBase::SetParent(Handle<SceneObject> parentTransform) {
  Send(LogicUnit::SetParent, std::move(parentTransform));
}

void WeaponBase::SetRpcController(Handle<services::INetworkRPCController> controller) {
  Send(LogicUnit::SetRpcController, std::move(controller));
}

void WeaponBase::SetViewportShotValues(const Vec2& values) {
  Send(LogicUnit::SetViewportShotValues, values);
}

void WeaponBase::Dispose() {
  if (_isDisposed) {
    return;
  }
  Send(LogicUnit::Dispose);
  // The view hears of the disposal first; from here on a second Dispose returns early. Release
  // runs while the aim behavior is not yet disposed and OnShot still has its listeners.
  _isDisposed = true;
  Release();
  _aimBehavior->Dispose();
  OnShot.Clear();
}

}  // namespace ringfall::game
