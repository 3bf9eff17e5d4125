#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

class IBarrelsFactory;
class IBarrelsStorage;
class ISpawnPointProviderBarrels;

// How many barrels every mode asks for.
inline constexpr int kBarrelsCount = 60;

class IBarrelsSpawner {
 public:
  virtual ~IBarrelsSpawner() = default;

  // For the master: at least `count` barrels at free points, which are then published.
  virtual void CreateAndSpawnBarrels(int count) = 0;
};

class BarrelsSpawner final : public IBarrelsSpawner {
 public:
  using Inject = Needs<IBarrelsFactory, ISpawnPointProviderBarrels, IBarrelsStorage>;
  BarrelsSpawner(std::shared_ptr<IBarrelsFactory> factory,
                 std::shared_ptr<ISpawnPointProviderBarrels> points,
                 std::shared_ptr<IBarrelsStorage> barrels);

  void CreateAndSpawnBarrels(int count) override;

 private:
  std::shared_ptr<IBarrelsFactory> _barrelsFactory;
  std::shared_ptr<ISpawnPointProviderBarrels> _spawnPointProviderBarrels;
  std::shared_ptr<IBarrelsStorage> _barrelsStorage;
};

}  // namespace ringfall::game
