#pragma once

#include <memory>
#include <string>

#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/json_mapper.h"

namespace kestrel {
class Texture;
}

namespace ringfall::game {

// From "Jsons/Weapons". Times are in seconds.
struct WeaponData {
  EWeaponType WeaponType{};
  // Equals the record's key, the item's name and the name of the model's pool.
  std::string WeaponName;
  // 0 to 62: bot records carry it in six bits.
  int Id = 0;
  std::shared_ptr<Texture> WeaponIcon;
  // The calibre: names the ammunition and the pool of bullets.
  std::string BulletName;
  // The clip's capacity. With 0 the weapon never reloads, and uses no rounds.
  int BulletCount = 0;
  // Bullets in one shot, which uses one round.
  int PelletsCount = 0;
  // Of one bullet or blow; of a shell, at the centre of its splash.
  int Damage = 0;
  float Cooldown = 0;
  // For the fists, the time between two blows.
  float ReloadTime = 0;
  // The most that is added to each axis of a bullet's unit direction.
  float Dispersion = 0;
  std::string SoundShot;
  std::string SoundReload;
  std::string SoundBulletImpact;
  // Whether it turns up as loot.
  bool Enable = false;
  KESTREL_JSON(WeaponType, WeaponName, Id, WeaponIcon, BulletName, BulletCount, PelletsCount,
               Damage, Cooldown, ReloadTime, Dispersion, SoundShot, SoundReload, SoundBulletImpact,
               Enable);
};
using WeaponDataPtr = std::shared_ptr<const WeaponData>;

}  // namespace ringfall::game
