#pragma once

#include "core/infrastructures/infrastructure_template.h"

namespace ringfall::core {

// The views of the `Loading` scene.
struct LoadingSoloBehaviorStorage final : Component {};

// Shows the progress bar and carries out a request to play again.
class LoadingInfrastructure final : public InfrastructureTemplate {
 public:
  using InfrastructureTemplate::InfrastructureTemplate;

  void Initialization() override;
};

}  // namespace ringfall::core
