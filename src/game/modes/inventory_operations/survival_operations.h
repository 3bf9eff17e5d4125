/*
 * Declares Survival's inventory operations, which add an aid-kit action, a per-frame update and
 * three hooks to the shared ones. The hooks are private because just the shared base calls them,
 * at its own moments.
 */
#pragma once

#include "game/modes/inventory_operations/inventory_operations.h"

namespace ringfall::liveops {
class IABTestFirstDropItemGoodWeapon;
class IAnalyticsEvents;
class IDailyTasksProgressStorage;
}  // namespace ringfall::liveops

namespace ringfall::game {

class IAidKitsController;
class IItemsCollector;

class IInventoryOperationsSurvival : public virtual IInventoryOperations {
 public:
  // For the aid-kit button.
  virtual void TryToUseAidKit() = 0;
};

// Adds the auto-loot, the aid kits and the counting; on the master, also the start backpacks.
class InventoryOperationsSurvival final : public IInventoryOperationsSurvival,
                                          public InventoryOperations {
 public:
  // Spawned in one go, and only while no backpack exists.
  static constexpr int kStartBackpacksCount = 60;

  using Inject = Needs<Container>;
  explicit InventoryOperationsSurvival(Handle<Container> container)
      : InventoryOperations(std::move(container)) {}

  void Initialize(Handle<IPlayer> localPlayer) override;
  // Like CustomUpdate, needs Initialize first, as it uses the aid-kit controller without a check.
  void TryToUseAidKit() override;
  void CustomUpdate(float deltaTime) override;
  // Has to keep calling the base version, which removes the listeners added by Start.
  void Dispose() override;

 private:
  void SpawnStartBackpacksIfNone();
  void OnOpening(const DropItems& inRange) override;
  void OnOffered(const DropItems& inRange) override;
  void OnTaken() override;

  // These services stay null until Initialize resolves them, since the constructor receives
  // nothing but the container.
  std::shared_ptr<IAidKitsController> _aidKitsController;
  std::shared_ptr<IItemsCollector> _itemsCollector;
  std::shared_ptr<liveops::IDailyTasksProgressStorage> _dailyTasksProgressStorage;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  std::shared_ptr<liveops::IABTestFirstDropItemGoodWeapon> _aBTestFirstDropItemGoodWeapon;
};

}  // namespace ringfall::game
