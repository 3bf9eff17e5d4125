#pragma once

#include "kestrel/input/input.h"
#include "kestrel/scene/component.h"
#include "kestrel/scene/engine.h"

namespace ringfall::core {

// Escape is also a device's back button.
class QuitOnEscapeOrBack final : public Component {
  void Update(float) override {
    if (Input::Current().WentDown(EKey::Escape)) {
      Engine::Current().RequestQuit();
    }
  }
};

}  // namespace ringfall::core
