#pragma once

#include "infrastructures/infrastructure_template.h"

namespace ringfall::core {

struct LobbySoloBehaviourStorage;

// The root of the menu lobby, which does the hub's job with windows alone. Nothing in a normal run
// leads here. It is the only scene that loads the A/B tests, and that offers the training ground.
class LobbyInfrastructure final : public InfrastructureTemplate {
 public:
  using InfrastructureTemplate::InfrastructureTemplate;

  void Initialization() override;
  void Dispose() override;

 private:
  using Storage = LobbySoloBehaviourStorage;

  void EnableGameModes();
  void LoadData();
  void InitializeWindows(const Storage& storage);
  void InitializeABTests();
  void RunBuilders();
  void RegisterUpdates();
};

}  // namespace ringfall::core
