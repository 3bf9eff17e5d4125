#pragma once

#include "infrastructures/developer_options.h"
#include "kestrel/scene/engine.h"

namespace ringfall::app {

class PrivateServer;

struct GameOptions {
  EngineOptions Engine;
  // "HOST:PORT". When empty, a game on the real clock takes the one in the product settings, and
  // hosts it if that is on this machine and nobody else does.
  std::string Server;
  // Games that share one play together. A game on the stepped clock that is given no server of
  // either kind gets one of its own.
  std::shared_ptr<PrivateServer> Private;
  core::DeveloperOptions Developer;
};

// One whole client: an engine with the game's content. A process may hold several.
class Game {
 public:
  // Leaves its engine the current one, so that services can be installed before Start.
  explicit Game(GameOptions options);

  // Opens `Login`. Throws when the game cannot start, except for a packaged file that cannot be
  // read: that halts the engine, whose screen then names the file.
  void Start();

  kestrel::Engine& Engine() { return _engine; }

 private:
  kestrel::Engine _engine;
};

}  // namespace ringfall::app
