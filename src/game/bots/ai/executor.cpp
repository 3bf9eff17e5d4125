/*
 * Turns decisions announced on the AI model into walking, aiming and shooting. The events set
 * things up: a move decision steers the avatar's agent, and an aim decision makes or drops the
 * lock on a target. Each update then either fights through that lock or faces the way the bot
 * walks. An airdrop suspends move decisions until the bot touches the ground.
 */
#include "game/bots/ai/executor.h"

#include "game/bots/ai/bot_actions.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/lock_target/lock_target.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/landing/parachute.h"

namespace ringfall::game {

// The model is fetched through the field, since the parameter has already been moved from; _bot
// therefore has to stay declared before _aiModel.
BotAiLogicExecutor::BotAiLogicExecutor(Handle<IBot> bot)
    : _bot(std::move(bot)), _aiModel(_bot->AiModel()) {
  _aiModel->OnChangeAimAiState.Add(this, &BotAiLogicExecutor::OnChangeAimAiState);
  _aiModel->OnChangeMoveAiState.Add(this, &BotAiLogicExecutor::OnChangeMoveAiState);
  _aiModel->OnAirdrop.Add(this, &BotAiLogicExecutor::OnAirdrop);
  _bot->OnChangeLocal.Add(this, &BotAiLogicExecutor::OnChangeLocal);
}

void BotAiLogicExecutor::CustomUpdate(float deltaTime) {
  if (!_bot->Model()->IsLive()) {
    return;
  }
  // Both are needed: the lock outlives a target that has left the match, while the model then
  // gives null.
  if (_lockTarget && _aiModel->TargetCharacter()) {
    FightTarget(deltaTime);
  } else {
    FaceWay(deltaTime);
  }
}

void BotAiLogicExecutor::Dispose() {
  _aiModel->OnAirdrop.RemoveAll(this);
}

std::shared_ptr<IBotAvatarController> BotAiLogicExecutor::Avatar() const {
  return _bot->ControllersContainer()->AvatarController();
}

// DecideAim announces before it stores, so the model still holds the old target here and the
// argument has to be used. The dispersion is read once, and a later value counts from the next
// lock.
void BotAiLogicExecutor::OnChangeAimAiState(EBotAiState, ICharacter* targetCharacter) {
  _lockTarget = targetCharacter ? std::make_shared<LockTarget>(_bot, targetCharacter,
                                                               _aiModel->TargetDipersion())
                                : nullptr;
}

void BotAiLogicExecutor::OnChangeMoveAiState(EBotAiState, std::optional<Vec3> targetPosition) {
  // Going on would switch the agent on in mid-air.
  if (_airdropInProcess) {
    return;
  }
  const auto avatar = Avatar();
  if (targetPosition) {
    avatar->SetNavMeshAgentState(true);
    avatar->SetTargetPosition(*targetPosition);
    avatar->SetMoveState(true);
  } else if (avatar->NavMeshAgentState()) {
    avatar->SetMoveState(false);
  }
}

// A bot that is taken over walks on to where it was going. In the air its agent must stay off, or
// that would catch it above the ground, and it would never land.
void BotAiLogicExecutor::OnChangeLocal(bool isLocal) {
  if (_airdropInProcess) {
    Avatar()->SetNavMeshAgentState(false);
  } else if (isLocal) {
    // Replays the stored decision, because the walk has to be ordered anew and no new event
    // announces it.
    OnChangeMoveAiState(_aiModel->CurrentAiMoveState(), _aiModel->TargetPosition());
  }
}

void BotAiLogicExecutor::OnAirdrop(const Vec3& positionStart, const Vec3&) {
  _airdropInProcess = true;
  _bot->ControllersContainer()->ParachuteController()->InitializeAirdrop(kSecondsToOpenParachute);
  Avatar()->SetPosition(positionStart);
  _bot->Spawn();
  // Comes after Spawn, so the fall begins with the agent off whatever Spawn did to it.
  Avatar()->SetNavMeshAgentState(false);
  _bot->AvatarHittingController()->OnTouchGround.AddOnce(
      {this, &BotAiLogicExecutor::OnTouchGround});
}

void BotAiLogicExecutor::OnTouchGround() {
  _airdropInProcess = false;
  _bot->AvatarHittingController()->OnTouchGround.RemoveAll(this);
  Avatar()->SetNavMeshAgentState(true);
}

void BotAiLogicExecutor::FaceWay(float deltaTime) {
  // A bot that stands still keeps facing its last way. The field starts as (1, 0, 1), so there is
  // a direction to normalize even before the first step.
  if (const Vec3 velocity = Flat(_bot->Model()->Velocity()); !NearlyEqual(velocity, Vec3())) {
    _velocity = velocity;
  }
  TurnAlong(*_bot, _velocity, deltaTime);
}

void BotAiLogicExecutor::FightTarget(float deltaTime) {
  _lockTarget->CustomUpdate(deltaTime);
  // The lock moves first and the weapon is then pointed at it, so that the shot below leaves in
  // this update's direction.
  TurnToPoint(*_bot, _lockTarget->Position(), deltaTime);
  if (_aiModel->ShotAvaialble() && CanShoot(*_bot)) {
    _bot->WeaponsContainer()->CurrentWeapon()->ShotToWeaponDirection();
  }
}

}  // namespace ringfall::game
