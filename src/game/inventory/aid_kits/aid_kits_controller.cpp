/*
 * Carries the local player's use of an aid kit from the request to the healing. TryToUseAidKit
 * picks a kit and locks the input, CustomUpdate feeds it the frames, and Finish heals and removes
 * it. Finishing, damage and death all lead to EndUse, which undoes what the start set up. A
 * non-null _aidKitForUse marks a use in progress.
 */
#include "game/inventory/aid_kits/aid_kits_controller.h"

#include "core/audio/audio_controller.h"
#include "game/characters/player/player.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/inventory.h"
#include "kestrel/audio/audio_source.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::game {

AidKitsController::AidKitsController(
    std::shared_ptr<IInputController> input, std::shared_ptr<IHudController> hud,
    std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks,
    std::shared_ptr<core::IAudioController> audio)
    : _inputController(std::move(input)),
      _hudController(std::move(hud)),
      _dailyTasksProgressStorage(std::move(dailyTasks)),
      _audioController(std::move(audio)) {}

void AidKitsController::Initialize(Handle<IPlayer> localPlayer) {
  _playerId = localPlayer->Id();
  _model = localPlayer->Model();
  _aidKitsGroup = localPlayer->Inventory()->AidKits();
  _aidKitAudioSource =
      _audioController->AudioController2D()->GetAudioSource(AidKitAudioSourceName, 1);
  // The button follows the group's events, so it shows while there is a kit to use.
  _aidKitsGroup->OnAddItem.Add(this, &AidKitsController::UpdateButton);
  _aidKitsGroup->OnRemoveItem.Add(this, &AidKitsController::OnKitRemoved);
  _model->OnTakeDamage.Add(this, &AidKitsController::OnDamage);
}

void AidKitsController::TryToUseAidKit() {
  const auto kits = _aidKitsGroup->GetContainsItems();
  // A request during a running use is ignored, so the timer can't be restarted and no second kit
  // is taken.
  if (kits.empty() || _aidKitForUse || !_model->IsLive()) {
    return;
  }
  _aidKitForUse = kits.front();
  _aidKitForUse->StartUse({this, &AidKitsController::Finish});
  _inputController->SetInputLockState(true);
  _binder->InvokeEvent(LogicUnit::StartAidButtonAnimation, _aidKitForUse);
  SetSoundPlaying(true);
}

void AidKitsController::CustomUpdate(float deltaTime) {
  // The local copy keeps the kit alive during its own update, which may finish the use and clear
  // _aidKitForUse.
  if (const auto kit = _aidKitForUse) {
    _model->IsLive() ? kit->CustomUpdate(deltaTime) : EndUse();
  }
}

void AidKitsController::Dispose() {
  // The exchange leaves the member empty, so a later SetSoundPlaying finds no source and does
  // nothing.
  _audioController->AudioController2D()->ReturnAudioSource(std::exchange(_aidKitAudioSource, {}));
  // Without Initialize there is neither a group nor a model to stop listening to.
  if (_aidKitsGroup) {
    _aidKitsGroup->OnAddItem.RemoveAll(this);
    _aidKitsGroup->OnRemoveItem.RemoveAll(this);
    _model->OnTakeDamage.RemoveAll(this);
  }
}

// Removing the kit ends the use.
void AidKitsController::Finish(int restoredHp, int maxPlayerHp, float) {
  // A kit of 50 with a limit of 100 gives a player at 80 only min(50, 20) = 20. At 120 the
  // difference is -20, and the outer max turns that into 0, so health above the limit isn't cut.
  // The daily task counts this amount, not the kit's full value.
  const int restored = std::max(0, std::min(restoredHp, maxPlayerHp - _model->Hp()));
  _model->SetHp(_model->Hp() + restored);
  _dailyTasksProgressStorage->AddProgress(
      liveops::EDailyTasksType::RecoverHpWithAidKitsInBatlleRoyale, restored);
  _aidKitsGroup->Remove(_aidKitForUse);
}

void AidKitsController::OnDamage(EHitType, EDamageType, EWeaponType, int damageOwnerId, int) {
  // Damage that the player does to himself doesn't interrupt the use unless it kills him.
  if (_aidKitForUse && (damageOwnerId != _playerId || !_model->IsLive())) {
    EndUse();
  }
}

void AidKitsController::OnKitRemoved(const std::shared_ptr<IAidKit>& kit, int) {
  UpdateButton();
  // Losing some other kit leaves the running use alone.
  if (kit == _aidKitForUse) {
    EndUse();
  }
}

void AidKitsController::EndUse() {
  // Needs a use in progress, which the callers check first. The field is emptied before StopUse
  // runs, so the controller already counts as idle.
  std::exchange(_aidKitForUse, nullptr)->StopUse();
  // A dead player's lock belongs to the game mode.
  if (_model->IsLive()) {
    _inputController->SetInputLockState(false);
  }
  _binder->InvokeEvent(LogicUnit::StopAidButtonAnimation);
  SetSoundPlaying(false);
}

void AidKitsController::UpdateButton() {
  _hudController->SetElementState(EHudControllerElement::AidKitButton,
                                  _aidKitsGroup->ItemsCount() > 0);
}

void AidKitsController::SetSoundPlaying(bool isPlaying) {
  if (_aidKitAudioSource) {
    _aidKitAudioSource->SetLoop(isPlaying);
    isPlaying ? _aidKitAudioSource->Play() : _aidKitAudioSource->Stop();
  }
}

}  // namespace ringfall::game
