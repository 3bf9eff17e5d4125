/*
 * Takes widgets from the pool and places them under a parent, in two steps, so that a controller
 * can spawn a widget and leave the attaching to its view.
 */
#include "game/hud/pooled_widget.h"

#include "kestrel/support/log.h"

namespace ringfall::game {

SceneObject* SpawnWidget(core::IPoolWrapper& pool, std::string_view templateName) {
  // Spawned without a parent; AttachWidget supplies one later.
  SceneObject* widget = pool.Spawn(templateName, Vec3(0), nullptr);
  if (widget == nullptr) {
    Log::Warning("The pool gave no \"{}\".", templateName);
  }
  return widget;
}

void AttachWidget(SceneObject& widget, SceneObject& parent) {
  widget.SetParent(&parent, EKeep::LocalPose);
  widget.SetLocalScale(Vec3(1));
}

}  // namespace ringfall::game
