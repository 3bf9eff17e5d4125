/*
 * Drives the training bots, one logic class for each kind, from CustomUpdate. The stand logic only
 * chooses where its bot faces. The area logic walks its bot from one random point to the next
 * while it locks onto a character in range, turns to it and shoots. The way logic learns its goal
 * from the bot's AI model and kills the bot on arrival, so that its death can start the respawn.
 */
#include "game/bots/polygon/polygon_logic.h"

#include "game/bots/ai/bot_actions.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/lock_target/lock_target.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/spawn_points/polygon_points.h"

namespace ringfall::game {
namespace {

// Metres a second, below which a bot does not face its way.
constexpr float kMinSpeedToTurn = 4;
// Metres.
constexpr float kArrivalDistance = 3;
// Metres. It limits both the choice of a target and how long one is kept, by distance alone: walls
// do not count.
constexpr float kSightDistance = 30;

const Vec3 kStandRestDirection{-1, 0, 0};
const Vec3 kAreaRestDirection{1, 0, 1};

// Falling does not count as movement, because the velocity is flattened first. At 3 metres a
// second the bot turns to the rest direction, at 5 it turns the way it goes.
void LookAlongMovement(IBot& bot, const Vec3& restDirection, float deltaTime) {
  const Vec3 velocity = Flat(bot.Model()->Velocity());
  TurnAlong(bot, Length(velocity) < kMinSpeedToTurn ? restDirection : velocity, deltaTime);
}

}  // namespace

void BotPolygonStandAiLogic::CustomUpdate(float deltaTime) {
  LookAlongMovement(*_bot, kStandRestDirection, deltaTime);
}

BotPolygonAreaAiLogic::BotPolygonAreaAiLogic(
    std::shared_ptr<ICharactersStorage> charactersStorage,
    std::shared_ptr<ISpawnPointProviderPolygon> spawnPointProvider, Handle<IBot> bot)
    : _charactersStorage(std::move(charactersStorage)),
      _spawnPointProvider(std::move(spawnPointProvider)),
      _bot(std::move(bot)) {
  _bot->OnDie.Add(this, &BotPolygonAreaAiLogic::OnDie);
}

void BotPolygonAreaAiLogic::CustomUpdate(float deltaTime) {
  // OnDie has cleared the target point, so without this return a dead bot would pick a new one and
  // be set moving again.
  if (!_bot->Model()->IsLive()) {
    return;
  }
  if (!_targetPoint || Distance(_bot->Position(), *_targetPoint) <= kArrivalDistance) {
    SelectNewTargetPosition();
  }
  // A lock on one who has left the match would keep the bot firing at an empty place.
  if (!_targetCharacter.Get()) {
    _lockTarget = nullptr;
  }
  // With no lock, or with a target that has gone from 29 to 31 metres away, the search is repeated
  // on each update until someone is in range.
  if (!_lockTarget || Distance(_bot->Position(), _lockTarget->Position()) > kSightDistance) {
    SelectNewTargetCharacter();
  }
  Look(deltaTime);
  Shoot();
}

void BotPolygonAreaAiLogic::Dispose() {
  _bot->OnDie.RemoveAll(this);
}

void BotPolygonAreaAiLogic::SelectNewTargetPosition() {
  _targetPoint = _spawnPointProvider->GetRandomAreaPoint().Position;
  const auto avatar = _bot->ControllersContainer()->AvatarController();
  // Needed with each new point, since a death switches movement off.
  avatar->SetMoveState(true);
  avatar->SetTargetPosition(*_targetPoint);
}

// When nobody is in sight, the former target stays.
void BotPolygonAreaAiLogic::SelectNewTargetCharacter() {
  // Takes the first match in storage order, which need not be the nearest. The bot itself is in
  // range of itself, so its own id is left out.
  for (const auto& character : _charactersStorage->GetCharacters()) {
    if (character->Id() != _bot->Id() &&
        Distance(_bot->Position(), character->Position()) <= kSightDistance) {
      _lockTarget = std::make_shared<LockTarget>(_bot, character, LockTarget::DefaultDispersion);
      _targetCharacter.Set(character.get());
      return;
    }
  }
}

void BotPolygonAreaAiLogic::Look(float deltaTime) {
  if (_lockTarget) {
    // The lock is updated before its position is read for the turn.
    _lockTarget->CustomUpdate(deltaTime);
    TurnToPoint(*_bot, _lockTarget->Position(), deltaTime);
  } else {
    LookAlongMovement(*_bot, kAreaRestDirection, deltaTime);
  }
}

void BotPolygonAreaAiLogic::Shoot() {
  if (_lockTarget && CanShoot(*_bot)) {
    _bot->WeaponsContainer()->CurrentWeapon()->ShotToWeaponDirection();
  }
}

void BotPolygonAreaAiLogic::OnDie() {
  _bot->ControllersContainer()->AvatarController()->SetMoveState(false);
  // The bot may return somewhere else, so it chooses its point and its target afresh on the first
  // update after that.
  _targetPoint.reset();
  _lockTarget = nullptr;
}

BotPolygonWayAiLogic::BotPolygonWayAiLogic(Handle<IBot> bot) : _bot(std::move(bot)) {
  _bot->AiModel()->OnChangeMoveAiState.Add(this, &BotPolygonWayAiLogic::OnChangeMoveAiState);
  _bot->OnDie.Add(this, &BotPolygonWayAiLogic::OnDie);
}

void BotPolygonWayAiLogic::CustomUpdate(float deltaTime) {
  const auto model = _bot->Model();
  if (_targetPosition && Distance(model->Position(), *_targetPosition) <= MinDistanceToRespawn) {
    // Damage equal to the remaining health, 80 for a bot with 80 left, ends the walk as a death,
    // with the bot named as its own killer.
    model->TakeDamage(model->Hp(), EHitType::Normal, EDamageType::Weapon, EWeaponType::Default, 0,
                      _bot->Id());
  }
  // Tested after the damage above, so a bot that has just arrived no longer turns. A slow one
  // keeps the direction it has.
  if (model->IsLive() && Length(model->Velocity()) >= kMinSpeedToTurn) {
    TurnAlong(*_bot, model->Velocity(), deltaTime);
  }
}

void BotPolygonWayAiLogic::Dispose() {
  _bot->AiModel()->OnChangeMoveAiState.RemoveAll(this);
  _targetPosition.reset();
}

void BotPolygonWayAiLogic::OnChangeMoveAiState(EBotAiState, std::optional<Vec3> position) {
  _targetPosition = position;
}

void BotPolygonWayAiLogic::OnDie() {
  _bot->ControllersContainer()->AvatarController()->SetMoveState(false);
  // The empty position comes back through OnChangeMoveAiState and clears the target, so the dead
  // bot at the way's end is not damaged again on the next update.
  _bot->AiModel()->RaiseCurrentAiMoveState(EBotAiState::Nothing, std::nullopt);
}

}  // namespace ringfall::game
