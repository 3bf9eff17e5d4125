#include "game/loot/backpacks/drop_item_view.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void DropItemView::BinderInitialize(core::BinderRef<EDropItemLogicUnit> binder) {
  using enum EDropItemLogicUnit;
  _binder = binder;
  _binder->AddListenerVector3(SetPosition, this,
                              [this](Vec3 position) { Object().SetPosition(position); });
  _binder->AddListenerObject(SetDropItemToView, this,
                             [this](std::shared_ptr<IDropItem> item) { _dropItem = item; });
  _binder->AddListenerObject(Destroy, this, &DropItemView::Despawn);
}

void DropItemView::Despawn() {
  if (_poolWrapper) {
    _poolWrapper->Despawn(Object());
  }
}

}  // namespace ringfall::game
