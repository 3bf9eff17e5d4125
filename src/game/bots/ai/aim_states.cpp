/*
 * Runs the two halves of aiming: a search that settles on a character, and a watch over the one
 * under attack. They hand over to each other through DecideAim on the bot's AI model, the search
 * with AttacksTarget and its candidate, the watch with FindsTarget and null. Both test sight by a
 * line cast between points 1.6 above the two characters' positions.
 */
#include "game/bots/ai/aim_states.h"

#include "core/lifecycle/kestrel_api.h"
#include "game/bots/ai/ai_model.h"
#include "game/bots/ai/bot_actions.h"
#include "game/bots/bot.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

namespace {

// From the feet to the eyes.
const Vec3 UpOffset{0, 1.6f, 0};

// Accepts null, so a watched character that is gone counts as dead.
bool IsAlive(const ICharacter* character) {
  return character != nullptr && character->Model()->IsLive();
}

}  // namespace

BotAiFindTargetState::BotAiFindTargetState(Handle<IBot> bot,
                                           std::shared_ptr<ICharactersStorage> charactersStorage,
                                           std::shared_ptr<core::IKestrelAPI> kestrelAPI)
    : _bot(std::move(bot)),
      _charactersStorage(charactersStorage),
      _kestrelAPI(std::move(kestrelAPI)),
      _layerToIgnore(~MaskOf({BotAiAttackTargetState::PlayerLayerName,
                              BotAiAttackTargetState::InvisibleObstacleLayerName})) {}

void BotAiFindTargetState::CustomUpdate(float deltaTime) {
  if (!_bot->WeaponsContainer()->HasWeapon()) {
    return;
  }
  ICharacter* candidate = _delayTargetCharacter.Get();
  // The candidate has to stay alive and in reach for the whole delay, or the search starts again.
  // Sight is not tested again during the delay.
  if (!IsAlive(candidate) || Distance(candidate->Position(), _bot->Position()) >= AttackDistance) {
    Search();
    return;
  }
  // A delay of 0.5 with updates of 0.2 goes to 0.3, 0.1 and -0.1, so the third update after the
  // search attacks.
  _delayLockTargetTimer -= deltaTime;
  if (_delayLockTargetTimer <= 0) {
    _delayTargetCharacter.Set(nullptr);
    _bot->AiModel()->DecideAim(EBotAiState::AttacksTarget, candidate);
  }
}

void BotAiFindTargetState::Search() {
  _delayTargetCharacter.Set(NearestInSight());
  if (_delayTargetCharacter.Get()) {
    _delayLockTargetTimer = Random::Current().Range(MinDelayLockTarget, MaxDelayLockTarget);
  }
}

// Nearest first, since sight lines are what a search costs.
ICharacter* BotAiFindTargetState::NearestInSight() const {
  const Vec3 position = _bot->Position();
  std::vector<std::pair<float, ICharacter*>> inReach;
  for (const auto& character : _charactersStorage->GetCharacters()) {
    const float distance = Distance(character->Position(), position);
    if (distance <= AttackDistance && character.get() != _bot.Get() && IsAlive(character.get())) {
      inReach.emplace_back(distance, character.get());
    }
  }
  std::ranges::stable_sort(inReach, {}, &std::pair<float, ICharacter*>::first);
  for (const auto& [distance, character] : inReach) {
    // A cast that hits nothing is a clear view. The mask is the complement of the named layers, so
    // other players in between do not hide a character.
    if (!_kestrelAPI->PhysicsLinecast(position + UpOffset, character->Position() + UpOffset,
                                      _layerToIgnore)) {
      return character;
    }
  }
  return nullptr;
}

BotAiAttackTargetState::BotAiAttackTargetState(Handle<IBot> bot,
                                               std::shared_ptr<core::IKestrelAPI> kestrelAPI)
    : _bot(std::move(bot)),
      _kestrelAPI(std::move(kestrelAPI)),
      _layerToIgnore(
          ~MaskOf({PlayerLayerName, InvisibleObstacleLayerName, IgnoreRaycastLayerName})) {}

void BotAiAttackTargetState::CustomUpdate(float deltaTime) {
  const ICharacter* target = _bot->AiModel()->TargetCharacter();
  if (!IsAlive(target) || Distance(target->Position(), _bot->Position()) > AttackDistance) {
    DropTarget();
  } else if (CanShoot(*_bot)) {
    // Skipped while the bot cannot shoot, so the last shot flag and the countdown for cover then
    // stand still.
    WatchLineOfFire(*target, deltaTime);
  }
}

void BotAiAttackTargetState::WatchLineOfFire(const ICharacter& target, float deltaTime) {
  const bool isBlocked = _kestrelAPI->PhysicsLinecast(_bot->Position() + UpOffset,
                                                      target.Position() + UpOffset, _layerToIgnore);
  _bot->AiModel()->SetShotAvaialble(!isBlocked);
  if (!isBlocked) {
    _resetTargetTimer.reset();
  } else if (!_resetTargetTimer) {
    // The first blocked update only starts the countdown. With updates of 0.25 the next four take
    // it from 1 to 0 and the target is dropped; a single clear update cancels it.
    _resetTargetTimer = ResetTimerDuration;
  } else if ((*_resetTargetTimer -= deltaTime) <= 0) {
    DropTarget();
  }
}

void BotAiAttackTargetState::DropTarget() {
  // Cleared here so that the next target gets its full second behind cover.
  _resetTargetTimer.reset();
  _bot->AiModel()->DecideAim(EBotAiState::FindsTarget, nullptr);
}

}  // namespace ringfall::game
