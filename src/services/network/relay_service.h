#pragma once

#include "kestrel/scene/component.h"
#include "kestrel/support/event.h"

namespace ringfall::services {

// The component on the persistent "_Relay" object. It hosts the network services' routines, which
// no scene change stops. Joining a room pauses the incoming queue; this resumes it once the scene
// that handles the room's messages stands.
class RelayService final : public Component {
 public:
  static constexpr std::string_view LoadingSceneName = "Loading";

  void Wake() override;
  void Update(float deltaTime) override { OnUpdate(deltaTime); }

  Event<float> OnUpdate;

 private:
  Routine ResumeQueueNextFrame();
};

}  // namespace ringfall::services
