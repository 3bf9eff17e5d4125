/*
 * Turns hits dealt by the local player into a brief mark on the crosshair and progress in the
 * daily tasks. Inititalize hooks the add and remove events of the character storage, the OnHit
 * event of an added character then leads to ShowHitCrosshair, and CustomUpdate counts the time
 * down and hides the mark.
 */
#include "game/hud/hit_marker/crosshair_hit.h"

#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/weapons/weapon.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::game {

CrosshairHitController::CrosshairHitController(
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<IHudController> hudController,
    std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks)
    : _charactersStorage(std::move(charactersStorage)),
      _hudController(std::move(hudController)),
      _dailyTasksProgressStorage(std::move(dailyTasks)) {}

void CrosshairHitController::Inititalize() {
  _charactersStorage->OnAddCharacter.Add(this, &CrosshairHitController::Watch);
  _charactersStorage->OnRemoveCharacter.Add(this, &CrosshairHitController::Forget);
}

void CrosshairHitController::Watch(const std::shared_ptr<ICharacter>& character) {
  character->AvatarHittingController()->OnHit.Add(this, &CrosshairHitController::OnHit);
}

void CrosshairHitController::Forget(const std::shared_ptr<ICharacter>& character) {
  if (const auto hitting = character->AvatarHittingController()) {
    hitting->OnHit.RemoveAll(this);
  }
}

// Every watched character reports here, whoever hit it, so the owner of the damage is compared
// with the local player, who may be absent.
void CrosshairHitController::OnHit(int damageOwnerId) {
  const auto local = _charactersStorage->GetLocalCharacter();
  if (local && local->Id() == damageOwnerId) {
    ShowHitCrosshair();
  }
}

void CrosshairHitController::ShowHitCrosshair() {
  _hudController->SetElementState(EHudControllerElement::CrosshireHit, true);
  // A new hit restarts the time instead of adding to it: with 0.1 s left it goes back to 0.3 s.
  _showTimer = CrosshairHitShowTime;

  const auto local = _charactersStorage->GetLocalCharacter();
  const auto weapons = local ? local->WeaponsContainer() : nullptr;
  if (weapons && weapons->HasWeapon()) {
    _dailyTasksProgressStorage->AddProgress(liveops::EDailyTasksType::DealDamage,
                                            weapons->CurrentWeapon()->WeaponData()->Damage);
  }
}

void CrosshairHitController::CustomUpdate(float deltaTime) {
  // Subtracts only while the mark shows, so the hide call goes out once: 0.01 left minus a frame
  // of 0.016 gives -0.006, and later frames skip it.
  if (_showTimer > 0 && (_showTimer -= deltaTime) <= 0) {
    _hudController->SetElementState(EHudControllerElement::CrosshireHit, false);
  }
}

}  // namespace ringfall::game
