/*
 * Takes a bot from its airdrop through looting to fighting. The jump halts both machines, the
 * landing sends an unarmed bot to seek a weapon, and the first weapon starts walking and the
 * search for targets. Backpacks are emptied as the bot comes into their area. A client that takes
 * the bot over picks up from the same point, because it has noted the landing too.
 */
#include "game/bots/ai/survival_logic.h"

#include "game/bots/bot.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/backpacks/drop_item.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

using enum EBotAiState;

namespace {
// The draw lies between 0 and 100, so the constant is a percentage: at 30, about three bots in ten
// would begin idle.
EBotAiState FirstMoveState() {
  return Random::Current().Range(0.f, 100.f) <= BotSurvivalAiLogic::InitMoveNothingStateChance
             ? Nothing
             : Moving;
}
}  // namespace

// The landing points serve the base only while it is built; the player points are kept for the
// walking state that follows the first weapon. The find-weapon state reads the
// _deathAreaController field, since the parameter has been moved from, so that field has to be
// declared ahead of it.
BotSurvivalAiLogic::BotSurvivalAiLogic(std::shared_ptr<ICharactersStorage> charactersStorage,
                                       std::shared_ptr<ISpawnPointProvider> playerPoints,
                                       std::shared_ptr<ISpawnPointProvider> landingAreaPoints,
                                       std::shared_ptr<IDropItemMediator> dropItemMediator,
                                       std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                                       std::shared_ptr<IDeathAreaController> deathAreaController,
                                       Handle<IBot> bot)
    : AbstractBotAiLogic(std::move(bot), std::move(charactersStorage), *landingAreaPoints,
                         std::move(kestrelAPI), FirstMoveState(), Nothing),
      _pointproviderPlayer(std::move(playerPoints)),
      _deathAreaController(std::move(deathAreaController)),
      _findWeaponState(_bot, std::move(dropItemMediator), _deathAreaController) {
  _moveFsm.AddState(FindWeapon,
                    {this, [this](float time) { _findWeaponState.CustomUpdate(time); }});
  _bot->OnBuilded.Add(this, &BotSurvivalAiLogic::OnBuilded);
  _aiModel->OnAirdrop.Add(this, &BotSurvivalAiLogic::OnAirdrop);
}

void BotSurvivalAiLogic::Dispose() {
  AbstractBotAiLogic::Dispose();
  _bot->WeaponsContainer()->OnCurrentWeaponShot.RemoveAll(this);
}

void BotSurvivalAiLogic::OnBuilded() {
  using Self = BotSurvivalAiLogic;
  // The listeners below are added once, so this one takes itself off first.
  _bot->OnBuilded.RemoveAll(this);
  _bot->OnChangeLocal.Add(this, &Self::OnChangeLocal);
  _bot->AvatarHittingController()->OnDropItemsArea.Add(this, &Self::OnDropItemsArea);
  _bot->Inventory()->Weapons()->OnAddItem.Add(this, &Self::OnAddWeapon);
  _bot->WeaponsContainer()->OnCurrentWeaponShot.Add(this, &Self::TopUpAmmo);
  // Stays off until PlayOnFromTheGround turns it on for a landed, local bot.
  _bot->AvatarHittingController()->SetActiveTakeDamage(false);
}

void BotSurvivalAiLogic::OnAirdrop() {
  // Added whether or not the bot is local, so that a client which takes it over later knows that
  // it has landed.
  _bot->AvatarHittingController()->OnTouchGround.AddOnce(
      {this, &BotSurvivalAiLogic::OnTouchGround});
  // Idles a local bot for the fall; the landing starts the moving machine again.
  Halt();
}

void BotSurvivalAiLogic::OnTouchGround() {
  _bot->AvatarHittingController()->OnTouchGround.Remove(this, &BotSurvivalAiLogic::OnTouchGround);
  _hasLanded = true;
  PlayOnFromTheGround();
}

void BotSurvivalAiLogic::OnChangeLocal() {
  PlayOnFromTheGround();
  if (!_bot->WeaponsContainer()->HasWeapon()) {
    // The bot may already stand among dropped items, and entering their area was announced before
    // this client took over. The handler itself turns away a bot that is not local.
    OnDropItemsArea(_bot->AvatarHittingController()->DropItemsInAreaCount() > 0);
  }
}

// Nothing hurts a bot before it has landed.
void BotSurvivalAiLogic::PlayOnFromTheGround() {
  const bool isInPlay = _bot->IsLocal() && _hasLanded;
  _bot->AvatarHittingController()->SetActiveTakeDamage(isInPlay);
  // An armed bot keeps its current state, and a dead one is not sent looting.
  if (isInPlay && _bot->Model()->IsLive() && !_bot->WeaponsContainer()->HasWeapon()) {
    _moveFsm.Advance(FindWeapon);
  }
}

void BotSurvivalAiLogic::OnDropItemsArea(bool dropItemInArea) {
  if (!dropItemInArea || !_bot->IsLocal()) {
    return;
  }
  for (const auto& backpack : _bot->AvatarHittingController()->DropItemsInArea()) {
    // Takes whatever lies there, not weapons alone. A backpack that still counts something
    // afterwards is left in place.
    for (const auto& item : backpack->GetItems()) {
      backpack->Take(*_bot, item);
    }
    if (backpack->Count() == 0) {
      backpack->Destroy();
    }
  }
}

// The first weapon ends the looting.
void BotSurvivalAiLogic::OnAddWeapon(const std::shared_ptr<IWeapon>& weapon, int) {
  // Asked before TakeUp, which gives the bot its current weapon. A bot that already has one keeps
  // it and its states.
  if (!_bot->WeaponsContainer()->HasWeapon()) {
    TakeUp(weapon);
    // Replaces what Moving runs, which is enough because the registered callback reads the pointer
    // on each update.
    _moveState = std::make_unique<BotAiMoveInDeathAreaState>(_bot, _pointproviderPlayer,
                                                             _deathAreaController);
    // A raised Moving would be ignored in FindWeapon, so the machine is advanced directly. Aiming
    // has idled until now and starts with a search.
    _moveFsm.Advance(Moving);
    _aimFsm.Advance(FindsTarget);
  }
  // Both listeners go even when the bot was armed before, so later finds neither trigger looting
  // nor change its weapon.
  _bot->AvatarHittingController()->OnDropItemsArea.RemoveAll(this);
  _bot->Inventory()->Weapons()->OnAddItem.RemoveAll(this);
}

void BotSurvivalAiLogic::TakeUp(const std::shared_ptr<IWeapon>& weapon) {
  _bot->WeaponsContainer()->SetCurrentWeapon(weapon);
  _bot->WeaponsContainer()->SetWeaponsVisibleState(true);
  weapon->SetVisibleHands(false);
  // Told last, when the new weapon is already current and visible.
  _bot->AvatarAnimationController()->OnWeaponChange();
}

// Bots never run out.
void BotSurvivalAiLogic::TopUpAmmo() {
  const std::string& calibre = _bot->WeaponsContainer()->CurrentWeapon()->WeaponData()->BulletName;
  // Each matching entry gains one round per shot, so two entries of the same calibre gain two
  // between them. With no matching entry nothing is added.
  for (const auto& ammo : _bot->Inventory()->Ammos()->GetContainsItems()) {
    if (ammo->Name() == calibre) {
      ammo->Data()->ChangeQuantity(1);
    }
  }
}

}  // namespace ringfall::game
