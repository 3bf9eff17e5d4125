/*
 * Reads the state of a match from the scene's container and the characters, and changes nothing.
 * The functions keep no state, so each call reflects the moment it is made, and the container must
 * be that of a scene with a match in it. The zone readers yield plain values that outlive the
 * scene, while the enemy list shares ownership of its characters. Range and ammunition questions
 * both rest on IsLoaded, so an empty firearm counts the same as no weapon.
 */
#include "drive/battle_reading.h"

#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/groups/weapon_group.h"
#include "game/inventory/inventory.h"
#include "game/inventory/magazine/magazine.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/backpacks/drop_item.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/round/game_round.h"
#include "kestrel/physics/physics.h"

namespace ringfall::drive {
namespace {

using namespace game;

// Metres.
constexpr float kEyeHeight = 1.6f;
constexpr float kChestHeight = 1.25f;
constexpr float kHigherThanAJump = 4;
constexpr float kFistRange = 1.2f;
constexpr float kAcceptedSpread = 0.6f;
constexpr float kLongestRange = 30;

}  // namespace

Zone ReadZone(Container& scene) {
  const auto area = scene.Resolve<IDeathAreaController>();
  // The radius never falls below 1, because Zone::Depth divides by it and the area may shrink to
  // nothing.
  return area->IsShow() ? Zone{area->Position(), std::max(area->Diameter() / 2, 1.0f)} : Zone{};
}

Zone ReadCircle(Container& scene) {
  const auto area = scene.Resolve<IDeathAreaController>();
  return IsSurvival(scene) ? Zone{area->Position(), std::max(area->Diameter() / 2, 1.0f)} : Zone{};
}

bool IsSurvival(Container& scene) {
  // A scene without a round controller is no Survival; asking Has first keeps Resolve from being
  // called there.
  return scene.Has<IGameRoundController>() &&
         scene.Resolve<IGameRoundController>()->CurrentGameMode() == EGameMode::Survival;
}

std::vector<std::shared_ptr<ICharacter>> ListEnemies(Container& scene, const ICharacter& player) {
  auto enemies = scene.Resolve<ICharactersStorage>()->GetCharacters();
  // The player is told apart by address, so it must be the very object held in the storage.
  std::erase_if(
      enemies, [&](const auto& each) { return each.get() == &player || !each->Model()->IsLive(); });
  std::ranges::stable_sort(
      enemies, {}, [&](const auto& each) { return Distance(each->Position(), player.Position()); });
  return enemies;
}

std::vector<Vec3> ListBackpacks(Container& scene) {
  std::vector<Vec3> places;
  if (scene.Has<IDropItemMediator>()) {
    for (const auto& backpack : scene.Resolve<IDropItemMediator>()->GetDropItems()) {
      places.push_back(backpack->Position());
    }
  }
  return places;
}

Vec3 ChestOf(const ICharacter& character) {
  return character.Model()->ViewPosition() + kUp * kChestHeight;
}

bool CanSee(const ICharacter& player, const ICharacter& enemy) {
  // Characters' own bodies on the Player layer must not block the view, or the line could end at
  // the enemy it is meant to reach.
  const LayerMask cover = kRaycastLayers & ~MaskOf({"Player", "Invisible Obstacle"});
  return !Physics::Linecast(player.Position() + kUp * kEyeHeight, ChestOf(enemy), cover);
}

bool IsFalling(const ICharacter& character) {
  return !Physics::GroundBelow(character.Position() + kUp, kHigherThanAJump);
}

bool IsLoaded(const std::shared_ptr<IWeapon>& weapon) {
  return weapon && weapon->WeaponMagazine() && weapon->WeaponMagazine()->TotalBulletCount() > 0;
}

bool CarriesLoadedWeapon(const ICharacter& character) {
  return std::ranges::any_of(character.Inventory()->Weapons()->GetContainsItems(), IsLoaded);
}

float SureRangeOf(const ICharacter& character) {
  const auto weapon = character.WeaponsContainer()->CurrentWeapon();
  // A dispersion of 0.03 gives 0.6 / 0.03 = 20 metres; 0.01 would give 60 and is cut to 30.
  return IsLoaded(weapon)
             ? std::min(kAcceptedSpread / weapon->WeaponData()->Dispersion, kLongestRange)
             : kFistRange;
}

}  // namespace ringfall::drive
