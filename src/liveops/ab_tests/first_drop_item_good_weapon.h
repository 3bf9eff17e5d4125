#pragma once

#include "game/loot/backpacks/drop_item_mediator.h"
#include "kestrel/support/container.h"
#include "liveops/ab_tests/ab_test.h"

namespace ringfall::game {
class IAmmoDataProvider;
class IWeaponDataProvider;
}  // namespace ringfall::game

namespace ringfall::liveops {

// Tries whether a good weapon in the first backpack of a Survival match keeps players longer.
class IABTestFirstDropItemGoodWeapon {
 public:
  virtual ~IABTestFirstDropItemGoodWeapon() = default;

  virtual void Initialize() = 0;
  // Only the first call of a match can act, and only this client sees what it adds.
  virtual void TryAddWeaponToFirstDropItem(const game::DropItems& dropItemsInArea) = 0;
};

class ABTestFirstDropItemGoodWeapon final : public IABTestFirstDropItemGoodWeapon, public ABTest {
 public:
  using Inject =
      Needs<game::IWeaponDataProvider, game::IAmmoDataProvider, IABTestsInternalDataProvider,
            IABTestsExternalDataProvider, IABTestsGroupsStorage>;
  ABTestFirstDropItemGoodWeapon(std::shared_ptr<game::IWeaponDataProvider> weapons,
                                std::shared_ptr<game::IAmmoDataProvider> ammo,
                                std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                                std::shared_ptr<IABTestsExternalDataProvider> remote,
                                std::shared_ptr<IABTestsGroupsStorage> groups);

  void Initialize() override { SettleGroup(); }
  void TryAddWeaponToFirstDropItem(const game::DropItems& dropItemsInArea) override;

 private:
  void ApplyGroup(int group) override { _group = group; }
  void AddClips(game::IDropItem& backpack, const std::string& weaponKey, int clips) const;

  std::shared_ptr<game::IWeaponDataProvider> _weapons;
  std::shared_ptr<game::IAmmoDataProvider> _ammo;
  int _group = 0;
  bool _hasActed = false;
};

}  // namespace ringfall::liveops
