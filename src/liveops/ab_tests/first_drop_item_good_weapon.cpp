/*
 * Adds ammunition for a strong weapon, and if need be the weapon itself, to the first backpack for
 * players of group 1. ApplyGroup stores the group and TryAddWeaponToFirstDropItem reads it, so a
 * call made before the group is settled finds the initial 0 and does nothing. In both branches
 * AddClips turns a number of clips into rounds of the weapon's own bullet type.
 */
#include "liveops/ab_tests/first_drop_item_good_weapon.h"

#include <array>

#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/loot_tables.h"
#include "kestrel/support/random.h"

namespace ringfall::liveops {
namespace {

constexpr std::array kGoodWeapons{"M249", "BenelliM4", "TommyGun"};
constexpr int kClipsForFoundWeapon = 2;
constexpr int kClipsForGivenWeapon = 3;

bool IsGoodWeapon(const game::ItemDataPtr& item) {
  return item->ItemType() == game::EInventoryItemType::Weapon &&
         std::ranges::find(kGoodWeapons, item->Name()) != kGoodWeapons.end();
}

}  // namespace

ABTestFirstDropItemGoodWeapon::ABTestFirstDropItemGoodWeapon(
    std::shared_ptr<game::IWeaponDataProvider> weapons,
    std::shared_ptr<game::IAmmoDataProvider> ammo,
    std::shared_ptr<IABTestsInternalDataProvider> builtIn,
    std::shared_ptr<IABTestsExternalDataProvider> remote,
    std::shared_ptr<IABTestsGroupsStorage> groups)
    : ABTest(EABTestType::FirstDropItemGoodWeaponTest, std::move(builtIn), std::move(remote),
             std::move(groups)),
      _weapons(std::move(weapons)),
      _ammo(std::move(ammo)) {}

void ABTestFirstDropItemGoodWeapon::TryAddWeaponToFirstDropItem(
    const game::DropItems& dropItemsInArea) {
  // The order matters: a call outside group 1 does not use up the one chance, while an empty list
  // in group 1 does. The last test also keeps front() below valid.
  if (_group != 1 || std::exchange(_hasActed, true) || dropItemsInArea.empty()) {
    return;
  }
  game::IDropItem& first = *dropItemsInArea.front();
  const game::ItemList items = game::ItemsOf(dropItemsInArea);
  // The search covers the items of all the drops, yet the clips go into the first one.
  if (const auto found = std::ranges::find_if(items, IsGoodWeapon); found != items.end()) {
    AddClips(first, (*found)->Name(), kClipsForFoundWeapon);
  } else {
    const std::string key = Random::Current().Pick(kGoodWeapons);
    first.AddInnerItem(game::MakeWeaponItem(*_weapons->GetWeaponData(key)));
    AddClips(first, key, kClipsForGivenWeapon);
  }
}

void ABTestFirstDropItemGoodWeapon::AddClips(game::IDropItem& backpack,
                                             const std::string& weaponKey, int clips) const {
  const game::WeaponDataPtr weapon = _weapons->GetWeaponData(weaponKey);
  // With a BulletCount of 30, 3 clips make 90 rounds.
  backpack.AddInnerItem(
      game::MakeAmmoItem(*_ammo->GetAmmoData(weapon->BulletName), clips * weapon->BulletCount));
}

}  // namespace ringfall::liveops
