/*
 * Moves a pooled backpack object about and returns it to its pool, at the word of events from the
 * backpack's logic.
 */
#include "game/loot/backpacks/drop_item_view.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void DropItemView::BinderInitialize(core::BinderRef<EDropItemLogicUnit> binder) {
  using enum EDropItemLogicUnit;
  _binder = binder;
  _binder->AddListenerVector3(SetPosition, this, &DropItemView::MoveTo);
  _binder->AddListenerObject(SetDropItemToView, this,
                             [this](std::shared_ptr<IDropItem> item) { _dropItem = item; });
  _binder->AddListenerObject(Destroy, this, &DropItemView::Despawn);
}

void DropItemView::MoveTo(Vec3 position) {
  constexpr float kHeadroom = 0.3f;
  constexpr float kLongestFall = 300;
  Object().SetPosition(position);
  if (Body) {
    // The search begins 0.3 above the position, so a point level with the ground still has ground
    // below it. With none found within 300, the body keeps the backpack's own height.
    const auto ground = Physics::GroundBelow(position + kUp * kHeadroom, kLongestFall);
    Body->SetPosition({position.x, ground.value_or(position.y), position.z});
  }
}

void DropItemView::Despawn() {
  if (_poolWrapper) {
    _poolWrapper->Despawn(Object());
  }
}

}  // namespace ringfall::game
