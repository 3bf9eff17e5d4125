/*
 * Once a scene has loaded, waits a frame and sets the relay's message queue running, unless the
 * loading scene is the active one by then.
 */
#include "services/network/relay_service.h"

#include "kestrel/scene/scenes.h"
#include "services/network/relay_client.h"

namespace ringfall::services {

void RelayService::Wake() {
  Scenes::Current().OnLoaded.Add(this, [this] { StartRoutine(ResumeQueueNextFrame()); });
}

Routine RelayService::ResumeQueueNextFrame() {
  co_await NextFrame();
  if (Scenes::Current().ActiveName() != LoadingSceneName) {
    Relay().SetQueueRunning(true);
  }
}

}  // namespace ringfall::services
