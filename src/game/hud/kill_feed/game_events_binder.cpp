/*
 * Turns joins, exits and kills into rows of the kill feed. BindEvents subscribes a handler to each
 * of the three events, and Dispose removes them again. A handler builds a GameEventInfo without an
 * icon and passes it to DrawEvent, which adds one. Kills first go through KindOfKill, which may
 * find no fitting row.
 */
#include "game/hud/kill_feed/game_events_binder.h"

#include "game/characters/character.h"
#include "game/characters/registry/character_events.h"
#include "game/hud/kill_feed/game_events_info.h"
#include "kestrel/support/log.h"

namespace ringfall::game {
namespace {

// Three automatic weapon types share the rifle row. A type without a case gives nullopt, so a new
// weapon leads to a warning in OnKill and not to a misleading icon.
std::optional<EGameEvent> KillWith(EWeaponType weaponType) {
  switch (weaponType) {
    case EWeaponType::Default:
      return EGameEvent::PlayerKillDefault;
    case EWeaponType::Melee:
      return EGameEvent::PlayerKillMelee;
    case EWeaponType::Pistol:
      return EGameEvent::PlayerKillPistol;
    case EWeaponType::Shotgun:
      return EGameEvent::PlayerKillShotgun;
    case EWeaponType::Sniper:
      return EGameEvent::PlayerKillSniper;
    case EWeaponType::Rifle:
    case EWeaponType::SubmashineGun:
    case EWeaponType::MashineGun:
      return EGameEvent::PlayerKillRifle;
    default:
      return std::nullopt;
  }
}

// The order of the tests decides. A headshot wins over everything else, so one from a sniper rifle
// gives PlayerKillHeadshot. The weapon type counts last: a barrel kill gives PlayerKillBarrel
// whatever weapon is reported with it.
std::optional<EGameEvent> KindOfKill(EHitType hitType, EDamageType damageType,
                                     EWeaponType weaponType) {
  if (hitType == EHitType::Headshot) {
    return EGameEvent::PlayerKillHeadshot;
  }
  if (damageType == EDamageType::Barrel) {
    return EGameEvent::PlayerKillBarrel;
  }
  if (damageType == EDamageType::DeathArea) {
    return EGameEvent::PlayerKillDeathArea;
  }
  return KillWith(weaponType);
}

}  // namespace

void GameEventsBinder::BindEvents() {
  _characterEvents->OnCharacterJoin.Add(this, &GameEventsBinder::OnJoin);
  _characterEvents->OnCharacterExit.Add(this, &GameEventsBinder::OnExit);
  _characterEvents->OnKill.Add(this, &GameEventsBinder::OnKill);
}

void GameEventsBinder::Dispose() {
  _characterEvents->OnCharacterJoin.RemoveAll(this);
  _characterEvents->OnCharacterExit.RemoveAll(this);
  _characterEvents->OnKill.RemoveAll(this);
}

void GameEventsBinder::OnJoin(const Character& character) {
  _gameEventsInfoController->DrawEvent({EGameEvent::PlayerJoin, character->Nickname()});
}

void GameEventsBinder::OnExit(const Character& character) {
  if (!character->IsLocalPlayer()) {
    _gameEventsInfoController->DrawEvent({EGameEvent::PlayerLeave, character->Nickname()});
  }
}

void GameEventsBinder::OnKill(const Character& killer, const Character& killed,
                              const std::vector<Character>&, EHitType hitType,
                              EWeaponType weaponType, EDamageType damageType) {
  // A kill row needs both nicknames, so a kill with either side missing is dropped.
  if (!killer || !killed) {
    return;
  }
  if (const auto kind = KindOfKill(hitType, damageType, weaponType)) {
    _gameEventsInfoController->DrawEvent({*kind, killer->Nickname(), killed->Nickname()});
  } else {
    // KillWith is the one source of an empty kind, which is why the weapon type is the value to
    // log.
    Log::Warning("The kill feed has no row for weaponType {}.", static_cast<int>(weaponType));
  }
}

}  // namespace ringfall::game
