/*
 * Gives a bot places to walk to: one state picks backpacks, the other spawn points inside the
 * zone. An update first tests whether the goal it has still holds, and only then picks another and
 * raises the Moving state with its position. Both states ask the death area controller whether a
 * point lies in the zone.
 */
#include "game/bots/ai/survival_states.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/bot.h"
#include "game/loot/backpacks/drop_item.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

BotAiFindWeaponState::BotAiFindWeaponState(
    Handle<IBot> bot, std::shared_ptr<IDropItemMediator> dropItemMediator,
    std::shared_ptr<IDeathAreaController> deathAreaController)
    : _bot(std::move(bot)),
      _dropItemMediator(std::move(dropItemMediator)),
      _deathAreaController(std::move(deathAreaController)) {}

void BotAiFindWeaponState::CustomUpdate(float) {
  if (_targetDropitem && _deathAreaController->CheckPointInRadius(_targetDropitem->Position())) {
    return;
  }
  // A target outside the zone is weighed again on each update, but while it stays the best one no
  // new order is raised.
  if (const auto backpack = BestBackpack(); backpack && backpack != _targetDropitem) {
    Hold(backpack);
    _bot->AiModel()->RaiseCurrentAiMoveState(EBotAiState::Moving, backpack->Position());
  }
}

std::shared_ptr<IDropItem> BotAiFindWeaponState::BestBackpack() const {
  const auto& backpacks = _dropItemMediator->GetDropItems();
  // The zone flag is compared first, and false sorts before true: a backpack inside the zone at 30
  // m gives (false, 900) and beats one outside at 5 m with (true, 25).
  const auto best = std::ranges::min_element(backpacks, {}, [this](const auto& backpack) {
    return std::pair(!_deathAreaController->CheckPointInRadius(backpack->Position()),
                     SquaredLength(backpack->Position() - _bot->Position()));
  });
  return best == backpacks.end() ? nullptr : *best;
}

void BotAiFindWeaponState::Hold(std::shared_ptr<IDropItem> backpack) {
  // If the old target kept this listener, its destruction would clear the new target.
  if (_targetDropitem) {
    _targetDropitem->OnItemDestroy.RemoveAll(this);
  }
  _targetDropitem = std::move(backpack);
  // With the target cleared, the next update picks another backpack.
  _targetDropitem->OnItemDestroy.Add(this, [this] { _targetDropitem = nullptr; });
}

BotAiMoveInDeathAreaState::BotAiMoveInDeathAreaState(
    Handle<IBot> bot, std::shared_ptr<ISpawnPointProvider> pointProvider,
    std::shared_ptr<IDeathAreaController> deathAreaController)
    : _bot(std::move(bot)),
      _pointProvider(std::move(pointProvider)),
      _deathAreaController(std::move(deathAreaController)) {}

// At a goal inside the zone, the bot waits for its next stop.
void BotAiMoveInDeathAreaState::CustomUpdate(float deltaTime) {
  if (_stopTimer.StopWhenDue(*_bot, deltaTime)) {
    return;
  }
  // The overshoot is dropped: frames of 0.3 s take the timer from 1 to -0.2 on the fourth, and it
  // starts again from 1.
  const bool isCheckDue = (_checkPointTimer -= deltaTime) <= 0;
  if (isCheckDue) {
    _checkPointTimer = CheckPointTimerValue;
  }
  const auto goal = _bot->AiModel()->TargetPosition();
  const bool hasArrived =
      goal && Distance(*goal, _bot->Position()) <= CompleteDistanceToTargetPoint;
  if (!goal || ((hasArrived || isCheckDue) && !_deathAreaController->CheckPointInRadius(*goal))) {
    ChooseNewPoint();
  }
}

void BotAiMoveInDeathAreaState::ChooseNewPoint() {
  std::vector<Vec3> choices;
  for (const core::SpawnPointInfo& point : _pointProvider->GetAllSpawnPoints()) {
    // A point this close would count as reached at once.
    if (Distance(point.Position, _bot->Position()) > CompleteDistanceToTargetPoint &&
        _deathAreaController->CheckPointInRadius(point.Position)) {
      choices.push_back(point.Position);
    }
  }
  // With nothing to choose from, the old goal stays and a later update tries again.
  if (!choices.empty()) {
    _bot->AiModel()->RaiseCurrentAiMoveState(EBotAiState::Moving, Random::Current().Pick(choices));
  }
}

}  // namespace ringfall::game
