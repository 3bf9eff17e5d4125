#pragma once

#include "infrastructures/infrastructure_template.h"

namespace ringfall::core {

class SceneLoadProgressBarView;

// The views of the `Loading` scene.
struct LoadingSoloBehaviorStorage final : Component {
  Handle<SceneLoadProgressBarView> ProgressBarControllerView;
};

// Shows the progress bar and carries out a request to play again.
class LoadingInfrastructure final : public InfrastructureTemplate {
 public:
  using InfrastructureTemplate::InfrastructureTemplate;

  void Initialization() override;

 private:
  void ReportToAnalytics(bool isRestart);
  void Rejoin();
  void FinishRejoin(bool isInRoom);
};

}  // namespace ringfall::core
