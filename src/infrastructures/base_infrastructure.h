#pragma once

#include "infrastructures/infrastructure_template.h"

namespace ringfall::game {
class IPlayer;
}

namespace ringfall::core {

struct BaseSoloBehaviorStorage;

// The hub's root. Its player is a purely local character, which no other client sees.
class BaseInfrastructure final : public InfrastructureTemplate {
 public:
  using InfrastructureTemplate::InfrastructureTemplate;

  void Initialization() override;
  void Dispose() override;

 private:
  using Storage = BaseSoloBehaviorStorage;
  using Player = std::shared_ptr<game::IPlayer>;

  void LoadData();
  Player BuildPlayer();
  void InitializeWeapons(const Player& player, const Storage& storage);
  void InitializeWindows(const Player& player, const Storage& storage);
  void StartWindows(const Player& player);
  void RunBuilders(const Player& player, const Storage& storage);
  void StartIntro(const Player& player);
  void RegisterUpdates();
};

}  // namespace ringfall::core
