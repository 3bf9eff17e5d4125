#pragma once

#include "kestrel/scene/component.h"

namespace kestrel {
class ImmediateGui;
}

namespace ringfall::core {

// Shows the frame time and the ping in debug builds.
class FPSDisplay final : public Component {
 public:
  void SetState(bool state) { _workState = state; }

  void Wake() override;
  void Update(float deltaTime) override;

 private:
  void Draw(ImmediateGui& gui) const;

  bool _workState = false;
  // Smoothed.
  float _deltaTime = 0;
};

}  // namespace ringfall::core
