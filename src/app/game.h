#pragma once

#include "core/infrastructures/developer_options.h"
#include "kestrel/scene/engine.h"

namespace ringfall::app {

struct GameOptions {
  EngineOptions Engine;
  // "HOST:PORT"; empty for the one in the product settings.
  std::string Server;
  core::DeveloperOptions Developer;
};

// One whole client: an engine with the game's content. A process may hold several.
class Game {
 public:
  // Leaves its engine the current one, so that services can be installed before Start.
  explicit Game(GameOptions options);

  // Opens `Login`. Throws when the game cannot start.
  void Start();

  kestrel::Engine& Engine() { return _engine; }

 private:
  kestrel::Engine _engine;
};

}  // namespace ringfall::app
