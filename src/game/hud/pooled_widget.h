#pragma once

#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

// Takes a row, marker or label from its pool. Warns and gives null when the pool has none.
SceneObject* SpawnWidget(core::IPoolWrapper& pool, std::string_view templateName);

template <class View>
View* SpawnWidget(core::IPoolWrapper& pool, std::string_view templateName) {
  SceneObject* widget = SpawnWidget(pool, templateName);
  return widget ? &widget->Require<View>() : nullptr;
}

// Makes a spawned widget the parent's last child, at its normal size.
void AttachWidget(SceneObject& widget, SceneObject& parent);

}  // namespace ringfall::game
