/*
 * Keeps a character's hit points, armor and position, and turns damage into events. TakeDamage
 * lowers one of the first two, raises OnTakeDamage, and then either hands a death to RaiseDieEvent
 * or notes the attacker for a later assist. RaiseDieEvent can also be called directly, and leaves
 * the same state behind.
 */
#include "game/characters/model/character_model.h"

#include "game/characters/character.h"
#include "kestrel/support/error.h"

namespace ringfall::game {

namespace {
int NotNegative(int value, std::string_view what) {
  if (value < 0) {
    // Throws before the caller assigns, so a refused value leaves the old one in place.
    throw Error("Error. {} value is negative: {}", what, value);
  }
  return value;
}
}  // namespace

CharacterModel::CharacterModel(std::string nickname, int maxHp, int maxArmor)
    : _nickname(std::move(nickname)), _maxHp(maxHp), _maxArmor(maxArmor) {}

void CharacterModel::SetHp(int hp) {
  _hp = NotNegative(hp, "New Hp");
}

void CharacterModel::SetMaxHp(int hp) {
  _maxHp = NotNegative(hp, "New MaxHp");
}

void CharacterModel::SetArmor(int armor) {
  _armor = NotNegative(armor, "New Armor");
}

void CharacterModel::SetMaxArmor(int armor) {
  _maxArmor = NotNegative(armor, "New MaxArmor");
}

void CharacterModel::SetPosition(const Vec3& position, bool invokeOnChange) {
  // Tiny moves are not stored either, so slow drift adds up against the last stored position until
  // it counts.
  if (NearlyEqual(position, _position)) {
    return;
  }
  _position = position;
  if (invokeOnChange) {
    OnChangePosition(position);
  }
}

void CharacterModel::TakeDamage(int damage, EHitType hitType, EDamageType damageType,
                                EWeaponType weaponType, int weaponId, int damageOwnerId) {
  if (!IsLive()) {
    return;
  }
  NotNegative(damage, "Damage");
  // With 10 armor, a weapon hit of 50 leaves 0 armor and costs no hit points; the next one does.
  // Other damage goes past the armor.
  if (damageType == EDamageType::Weapon && _armor > 0) {
    _armor = std::max(_armor - damage, 0);
  } else {
    _hp -= damage;
  }
  OnTakeDamage(hitType, damageType, weaponType, damageOwnerId, damage);

  if (!IsLive()) {
    // A copy, since RaiseDieEvent empties _assists before its listeners read the list.
    auto assists = _assists;
    std::erase(assists, damageOwnerId);
    RaiseDieEvent(hitType, weaponType, damageType, damageOwnerId, weaponId, assists);
  } else if (!IsOwner(damageOwnerId) &&
             std::ranges::find(_assists, damageOwnerId) == _assists.end()) {
    _assists.push_back(damageOwnerId);
  }
}

bool CharacterModel::IsOwner(int characterId) const {
  return _owner && _owner->Id() == characterId;
}

void CharacterModel::RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType,
                                   int damageOwnerId, int weaponId,
                                   const std::vector<int>& assists) {
  _hp = 0;
  _assists.clear();
  OnDie(hitType, damageType, weaponType, damageOwnerId, weaponId, assists);
}

void CharacterModel::Dispose() {
  OnDie.Clear();
  OnChangePosition.Clear();
}

}  // namespace ringfall::game
