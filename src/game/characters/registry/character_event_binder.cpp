/*
 * Turns each kill event into statistics and progress in daily tasks. After `Bind`, a kill arrives
 * in `OnKill`, which books a kill, a death and assists for the local characters involved. If the
 * killer is this client's own character, the kill also goes to `CreditDailyTasks`, which checks it
 * against the tasks by hit, weapon and game mode.
 */
#include "game/characters/registry/character_event_binder.h"

#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/round/game_round.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::game {

namespace {
using Task = liveops::EDailyTasksType;

// Read only for kills in Survival. A weapon type without a row, such as `Default`, earns no weapon
// task here, so a new type needs its own row.
constexpr std::pair<EWeaponType, Task> kSurvivalTaskByWeapon[] = {
    {EWeaponType::Pistol, Task::KillEnemiesWithPistolsInBatlleRoyale},
    {EWeaponType::Shotgun, Task::KillEnemiesWithShotgunInBatlleRoyale},
    {EWeaponType::Sniper, Task::KillEnemiesWitchSniperRifleInBatlleRoyale},
    {EWeaponType::Rifle, Task::KillEnemiesWithRifleInBatlleRoyale},
    {EWeaponType::SubmashineGun, Task::KillEnemiesWithSubmashineGunInBatlleRoyale},
    {EWeaponType::MashineGun, Task::KillEnemiesWithMashineGunInBatlleRoyale},
};
}  // namespace

CharacterEventBinder::CharacterEventBinder(
    std::shared_ptr<ICharacterEvents> characterEvents,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks)
    : _characterEvents(std::move(characterEvents)),
      _gameRoundController(std::move(gameRoundController)),
      _charactersStorage(std::move(charactersStorage)),
      _dailyTasksProgressStorage(std::move(dailyTasks)) {}

void CharacterEventBinder::Bind() {
  // Until this subscription is made, no kill is counted.
  _characterEvents->OnKill.Add(this, &CharacterEventBinder::OnKill);
}

void CharacterEventBinder::OnKill(const CharacterPtr& killer, const CharacterPtr& killed,
                                  const std::vector<CharacterPtr>& assists, EHitType hitType,
                                  EWeaponType weaponType, EDamageType) {
  // Without both sides the whole event is dropped, its assists included.
  if (!killer || !killed) {
    return;
  }
  // Tasks go by identity with the storage's local character, while the statistics below ask
  // `IsLocal()`. Killing oneself earns neither a task nor a kill.
  if (killer != killed && killer == _charactersStorage->GetLocalCharacter()) {
    CreditDailyTasks(hitType, weaponType);
  }
  if (killer != killed && killer->IsLocal()) {
    killer->StatisticContainer()->SetKills(killer->StatisticContainer()->Kills() + 1);
  }
  // Not tied to the killer, so a local character that kills itself still gets a death: kills stay
  // at 3, deaths go from 1 to 2.
  if (killed->IsLocal()) {
    killed->StatisticContainer()->SetDeaths(killed->StatisticContainer()->Deaths() + 1);
  }
  for (const auto& assist : assists) {
    // The zone's damage is booked to its victim, which is no assist in its own death.
    if (assist && assist != killed && assist->IsLocal()) {
      assist->StatisticContainer()->SetAssists(assist->StatisticContainer()->Assists() + 1);
    }
  }
}

// The checks are independent, so one kill can advance several tasks. A sniper headshot in Survival
// adds 1 to three of them: headshots, Battle Royale kills and sniper kills.
void CharacterEventBinder::CreditDailyTasks(EHitType hitType, EWeaponType weaponType) {
  const auto creditIf = [this](bool isEarned, Task task) {
    if (isEarned) {
      _dailyTasksProgressStorage->AddProgress(task, 1);
    }
  };
  const EGameMode mode = _gameRoundController->CurrentGameMode();
  creditIf(hitType == EHitType::Headshot, Task::MakeHeadshots);
  // `Default` is the type that counts as melee, in whatever mode the kill was made.
  creditIf(weaponType == EWeaponType::Default, Task::KillEnemiesWithMelee);
  creditIf(mode == EGameMode::Deathmatch, Task::KillEnemiesInDeatmatch);
  creditIf(mode == EGameMode::Survival, Task::KillEnemiesInBattleRoyale);
  // Each weapon type appears once in the table, so at most one row matches.
  for (const auto& [type, task] : kSurvivalTaskByWeapon) {
    creditIf(mode == EGameMode::Survival && weaponType == type, task);
  }
}

}  // namespace ringfall::game
