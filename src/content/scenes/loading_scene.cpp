#include "content/scenes/loading_scene.h"

#include "core/infrastructures/loading_infrastructure.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

void Build() {
  SceneObject::Create("Storage").Add<core::LoadingSoloBehaviorStorage>();
}

}  // namespace

void RegisterLoadingScene() {
  Scenes::Current().Register("Loading", Build);
}

}  // namespace ringfall::content
