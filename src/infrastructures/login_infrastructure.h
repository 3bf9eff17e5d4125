#pragma once

#include "infrastructures/infrastructure_template.h"
#include "services/network/game_mode.h"

namespace ringfall::core {

class FPSDisplay;

// The views of the `Login` scene.
struct LoginSoloBehaviorStorage final : Component {
  Handle<FPSDisplay> FpsDisplay;
};

// Connects to the best region, then opens the hub.
class LoginInfrastructure final : public InfrastructureTemplate {
 public:
  using InfrastructureTemplate::InfrastructureTemplate;

  void Initialization() override;

 private:
  void GoOn();
  void StartMatch(EGameMode mode);
};

}  // namespace ringfall::core
