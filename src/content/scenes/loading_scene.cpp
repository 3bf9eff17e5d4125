/*
 * Builds the loading scene, a storage object whose progress bar is the loading screen, and
 * registers it under its name.
 */
#include "content/scenes/loading_scene.h"

#include "content/screens/title_screen.h"
#include "infrastructures/loading_infrastructure.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::content {
namespace {

void Build() {
  auto& storage = SceneObject::Create("Storage").Add<core::LoadingSoloBehaviorStorage>();
  storage.ProgressBarControllerView = AddLoadingScreen();
}

}  // namespace

void RegisterLoadingScene() {
  // Build makes no world, so there is none to preload.
  Scenes::Current().Register("Loading", Build);
}

}  // namespace ringfall::content
