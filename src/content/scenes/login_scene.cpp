#include "content/scenes/login_scene.h"

#include "core/infrastructures/bootstrapper.h"
#include "core/infrastructures/login_infrastructure.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

void Build() {
  SceneObject::Create("Storage").Add<core::LoginSoloBehaviorStorage>();
  // Last, because it starts the game as it wakes and needs the views awake.
  SceneObject::Create("Bootstrapper").Add<core::Bootstrapper>();
}

}  // namespace

void RegisterLoginScene() {
  Scenes::Current().Register("Login", Build);
}

}  // namespace ringfall::content
