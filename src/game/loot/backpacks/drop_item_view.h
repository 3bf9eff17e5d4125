#pragma once

#include <memory>

#include "core/lbv/view.h"
#include "game/loot/backpacks/drop_item.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

// A backpack's pooled object. Its trigger, tagged kDropItemTag, is the reach of the backpack.
class DropItemView final : public core::View<EDropItemLogicUnit> {
 public:
  // Null once the backpack is gone.
  std::shared_ptr<IDropItem> DropItem() const { return _dropItem.lock(); }

  void SetDependences(std::shared_ptr<core::IPoolWrapper> poolWrapper) {
    _poolWrapper = std::move(poolWrapper);
  }
  void BinderInitialize(core::BinderRef<EDropItemLogicUnit> binder) override;

  // The model and the trigger. It stands on the ground under the backpack's position, which is
  // in the air for one that a character has left.
  Handle<SceneObject> Body;

 private:
  void MoveTo(Vec3 position);
  void Despawn();

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::weak_ptr<IDropItem> _dropItem;
};

}  // namespace ringfall::game
