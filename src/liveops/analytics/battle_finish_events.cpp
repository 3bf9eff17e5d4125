/*
 * Listens to game events and turns the local player's fighting into per-weapon counters in the
 * battle record. Bind stores the sources and subscribes to three streams: shots of the player's
 * weapons, damage taken by characters, and kills. Weapons and characters that already exist are
 * followed at once, later ones as they are added. Shots are credited to the weapon that fired,
 * while damage, hits and kills go to the weapon held at that moment.
 */
#include "liveops/analytics/battle_finish_events.h"

#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::liveops {

using namespace game;

void AnalyticsBattleFinishEventsBinder::Bind(Handle<IPlayer> localPlayer,
                                             Handle<ICharacterEvents> characterEvents,
                                             Handle<ICharactersStorage> charactersStorage) {
  _localPlayer = std::move(localPlayer);
  _characterEvents = std::move(characterEvents);
  _characterStorage = std::move(charactersStorage);
  // The handles must be stored before this, since the Follow methods read them. They use them
  // unchecked, so the player needs an inventory by now.
  FollowWeapons();
  FollowCharacters();
  FollowKills();
}

void AnalyticsBattleFinishEventsBinder::Unbind() {
  // The checks let Unbind run before any Bind, when the handles are still empty.
  if (const auto inventory = _localPlayer ? _localPlayer->Inventory() : nullptr) {
    inventory->Weapons()->OnAddItem.RemoveAll(this);
  }
  if (_characterStorage) {
    _characterStorage->OnAddCharacter.RemoveAll(this);
    _characterStorage->OnRemoveCharacter.RemoveAll(this);
  }
  if (_characterEvents) {
    _characterEvents->OnKill.RemoveAll(this);
  }
}

void AnalyticsBattleFinishEventsBinder::FollowWeapons() {
  const auto weapons = _localPlayer->Inventory()->Weapons();
  // Weapons already carried won't be announced by OnAddItem, so they are followed here first.
  for (const auto& weapon : weapons->GetContainsItems()) {
    CountShotsOf(*weapon);
  }
  weapons->OnAddItem.Add(this, [this](const auto& weapon, int) { CountShotsOf(*weapon); });
}

void AnalyticsBattleFinishEventsBinder::FollowCharacters() {
  for (const auto& character : _characterStorage->GetCharacters()) {
    CountDamageTo(character);
  }
  _characterStorage->OnAddCharacter.Add(this, &AnalyticsBattleFinishEventsBinder::CountDamageTo);
  // A character that leaves the storage is no longer followed, so damage it takes afterwards is
  // not counted.
  _characterStorage->OnRemoveCharacter.Add(
      this, [this](const auto& character) { character->Model()->OnTakeDamage.RemoveAll(this); });
}

void AnalyticsBattleFinishEventsBinder::FollowKills() {
  _characterEvents->OnKill.Add(this, [this](const auto& killer, const auto& killed, auto&&...) {
    const ICharacter* player = _localPlayer.Get();
    // Only kills of others count; a player who kills himself adds nothing.
    if (killer.get() == player && killed.get() != player) {
      if (const auto weapon = WeaponInHand()) {
        _record.AddUseWeaponKill(*weapon, 1);
      }
    }
  });
}

void AnalyticsBattleFinishEventsBinder::CountShotsOf(IWeapon& weapon) {
  // The name is copied when following starts, so the handler needs no access to the weapon when it
  // fires.
  weapon.OnShot.Add(this, [this, name = weapon.Name()] { _record.AddUseWeaponShot(name, 1); });
}

void AnalyticsBattleFinishEventsBinder::CountDamageTo(
    const std::shared_ptr<ICharacter>& character) {
  character->Model()->OnTakeDamage.Add(
      this, [this](EHitType, EDamageType, EWeaponType, int damageOwnerId, int damage) {
        // Every character's damage arrives here, whoever caused it; the owner's id picks out the
        // local player's share.
        const bool isOurs = _localPlayer && damageOwnerId == _localPlayer->Id();
        if (const auto weapon = isOurs ? WeaponInHand() : std::nullopt) {
          _record.AddUseWeaponDamage(*weapon, damage);
          // One damage event is one hit, whatever its size: events of 30 and 12 add 42 to "damage"
          // and 2 to "hits".
          _record.AddUseWeaponHit(*weapon, 1);
        }
      });
}

// Yields nothing if the player, the weapons container or the current weapon is absent, and the
// callers then skip the count.
std::optional<std::string> AnalyticsBattleFinishEventsBinder::WeaponInHand() const {
  const auto weapons = _localPlayer ? _localPlayer->WeaponsContainer() : nullptr;
  const auto weapon = weapons ? weapons->CurrentWeapon() : nullptr;
  return weapon ? std::optional(weapon->Name()) : std::nullopt;
}

}  // namespace ringfall::liveops
