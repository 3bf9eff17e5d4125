#include "content/catalogue.h"

#include "content/scenes/loading_scene.h"
#include "content/scenes/login_scene.h"

namespace ringfall::content {

void RegisterContent() {
  RegisterLoginScene();
  RegisterLoadingScene();
}

}  // namespace ringfall::content
