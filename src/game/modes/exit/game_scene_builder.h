#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

// Has the match's windows, countdown and HUD put away when the player leaves.
class IGameSceneBuilder {
 public:
  virtual ~IGameSceneBuilder() = default;
  virtual void Build() = 0;
};

class GameSceneBuilder final : public IGameSceneBuilder, public Listener {
 public:
  using Inject = Needs<Container>;
  explicit GameSceneBuilder(Handle<Container> container) : _container(std::move(container)) {}

  void Build() override;

 private:
  void OnExit();

  Handle<Container> _container;
};

}  // namespace ringfall::game
