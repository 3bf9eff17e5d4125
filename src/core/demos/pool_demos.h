#pragma once

#include "core/pool/pools_manager.h"

namespace kestrel {
class ImmediateGui;
}

namespace ringfall::core {

// Spawns from the scene's pools without end, shows how full each is, and offers to empty them.
class DemoScene final : public Component {
 public:
  std::vector<std::shared_ptr<Template>> templates;

 private:
  void Start() override;
  Routine SpawnForever();
  void Draw(ImmediateGui& gui) const;

  Handle<PoolsManager> _poolObj;
};

// Adds a growing pool of its own to the scene's, and spawns from it without end.
class PoolSpawner final : public Component {
 public:
  explicit PoolSpawner(std::shared_ptr<Template> from) : _template(std::move(from)) {}

  int size = 100;
  // Seconds between spawns.
  float delay = 0.1f;

 private:
  void Start() override;
  Routine SpawnForever();

  std::shared_ptr<Template> _template;
};

}  // namespace ringfall::core
