/*
 * Carries out on a pooled model what the weapon's logic asks for through the binder: showing it,
 * dressing the hands, moving it to another parent and finally returning it. Wake finds the model's
 * parts, BinderInitialize then subscribes to the messages, and Dispose ends the view's life. Shots
 * and reloads go the other way, from the view to the other clients.
 */
#include "game/inventory/weapons/weapon_view.h"

#include "core/pool/pool_wrapper.h"
#include "game/characters/network/rpc_names.h"
#include "game/inventory/animator/weapon_points.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/network_client.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {

// Must be called before the weapon can be disposed, as ReturnToPool uses the pool without a check.
void WeaponView::SetDependeces(std::shared_ptr<core::IPoolWrapper> poolWrapper) {
  _poolWrapper = std::move(poolWrapper);
}

void WeaponView::Wake() {
  const auto& points = Object().Require<WeaponPoints>();
  SpawnBulletPoint = points.GetSpawnBulletTransform();
  _hands = points.GetHands();
  // A bot that had this model before has left the muzzle turned to its last target.
  SpawnBulletPoint->SetLocalRotation(kNoRotation);
  // The hands stay hidden until the logic sends SetVisibleHands.
  _hands->SetActive(false);
}

void WeaponView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::SetVisible, this, [this](bool on) { Object().SetActive(on); });
  binder->AddListenerObject(Unit::SetVisibleHands, this,
                            [this](bool on) { _hands->SetActive(on); });
  binder->AddListenerObject(Unit::SetHandsMaterial, this, &WeaponView::SetHandsMaterial);
  binder->AddListenerObject(Unit::SetParent, this, &WeaponView::AttachTo);
  binder->AddListenerObject(Unit::Dispose, this, &WeaponView::ReturnToPool);
  binder->AddListenerObject(
      Unit::SetRpcController, this,
      [this](Handle<services::INetworkRPCController> sender) { _rpcController = sender; });
  // These two are bound to virtual members, so a derived view only overrides them and needs no
  // listener of its own.
  binder->AddListenerVector3(Unit::SetLookAtPosition, this, &WeaponView::SetLookAtPosition);
  binder->AddListenerVector2(Unit::SetViewportShotValues, this, &WeaponView::SetViewportShotValues);
}

Ray WeaponView::Barrel() const {
  return {SpawnBulletPoint->Position(), SpawnBulletPoint->Forward()};
}

void WeaponView::AnnounceShot(const Ray& shot) {
  if (_rpcController) {
    // The receiver has to read the values in this order: origin, direction, server time.
    _rpcController->RPC(RpcOnWeaponShotName, services::ERPCTargets::Others,
                        {shot.Origin, shot.Direction, services::NetworkClient::ServerTime()});
  }
}

void WeaponView::AnnounceReload() {
  if (_rpcController) {
    _rpcController->RPC(RpcOnPlayerReloadName, services::ERPCTargets::Others, {});
  }
}

void WeaponView::SetHandsMaterial(std::shared_ptr<const Material> material) {
  _hands->Require<MeshRenderer>().SetMaterial(std::move(material));
}

void WeaponView::AttachTo(Handle<SceneObject> parent) {
  Object().SetParent(parent.Get(), EKeep::LocalPose);
  // The model takes the parent's pose exactly, which also clears the turn it was spawned with.
  Object().SetLocalPose(Vec3(0), kNoRotation);
}

// The order matters: Despawn needs the model that this view gives access to, so the view destroys
// itself last. The model lives on in the pool, and its next weapon adds a new view.
void WeaponView::ReturnToPool() {
  _binder->Dispose();
  _poolWrapper->Despawn(Object());
  Destroy();
}

}  // namespace ringfall::game
