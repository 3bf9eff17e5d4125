#pragma once

#include "game/loot/backpacks/drop_item.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IDropItemFactory;
class ISpawnPointProviderDropItem;

// How far above the ground a character leaves a backpack, in metres.
inline constexpr float DropItemYOffset = 1.15f;

// Puts backpacks into the world and into the registry.
class IDropItemSpawner {
 public:
  virtual ~IDropItemSpawner() = default;

  // Start backpacks, at least `count`, at free points. On the master they are then published.
  virtual void CreateAndSpawnDropItems(int count) = 0;
  // A player backpack. Telling the other clients is left to the caller.
  virtual std::shared_ptr<IDropItem> CreateAndSpawnDropItem(const Vec3& position,
                                                            const std::string& value) = 0;
};

class DropItemSpawner final : public IDropItemSpawner {
 public:
  using Inject =
      Needs<ISpawnPointProviderDropItem, IDropItemFactory, IDropItemMediator, IDropItemSyncManager>;
  DropItemSpawner(std::shared_ptr<ISpawnPointProviderDropItem> points,
                  std::shared_ptr<IDropItemFactory> factory,
                  std::shared_ptr<IDropItemMediator> mediator,
                  std::shared_ptr<IDropItemSyncManager> sync);

  void CreateAndSpawnDropItems(int count) override;
  std::shared_ptr<IDropItem> CreateAndSpawnDropItem(const Vec3& position,
                                                    const std::string& value) override;

 private:
  std::shared_ptr<ISpawnPointProviderDropItem> _points;
  std::shared_ptr<IDropItemFactory> _factory;
  std::shared_ptr<IDropItemMediator> _mediator;
  std::shared_ptr<IDropItemSyncManager> _sync;
};

}  // namespace ringfall::game
