#include "content/scenes/login_scene.h"

#include "content/screens/overlays.h"
#include "content/screens/title_screen.h"
#include "core/ui/fps_display.h"
#include "infrastructures/bootstrapper.h"
#include "infrastructures/login_infrastructure.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

// One display serves the whole run, however often the game comes back to this scene.
core::FPSDisplay& FindOrAddFpsDisplay() {
  if (auto* display = Scenes::Current().FindFirst<core::FPSDisplay>()) {
    return *display;
  }
  SceneObject& object = SceneObject::Create("FpsDisplay");
  object.MakePersistent();
  return object.Add<core::FPSDisplay>();
}

void Build() {
  AddLoginScreen();
  AddMessageBox();
  auto& storage = SceneObject::Create("Storage").Add<core::LoginSoloBehaviorStorage>();
  storage.FpsDisplay = FindOrAddFpsDisplay();
  // Last, because it starts the game as it wakes and needs the views awake.
  SceneObject::Create("Bootstrapper").Add<core::Bootstrapper>();
}

}  // namespace

void RegisterLoginScene() {
  Scenes::Current().Register("Login", Build);
}

}  // namespace ringfall::content
