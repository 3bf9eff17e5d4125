/*
 * Moves a bot between goals drawn from a fixed list of points, with short stops in between. The
 * walking state raises Stopping when its timer is due, and the stopping state raises Moving with a
 * new goal when its pause is over. Both raise on the AI model and leave it to the listeners to
 * switch the state.
 */
#include "game/bots/ai/move_states.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/bot.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

namespace {

// False when no goal was found.
bool SetOff(const IBot& bot, const IBotFindMoveTargetBehavior& goals) {
  const auto goal = goals.FindMoveTargetPosition(bot, CompleteDistanceToTargetPoint);
  if (goal) {
    bot.AiModel()->RaiseCurrentAiMoveState(EBotAiState::Moving, goal);
  }
  return goal.has_value();
}

}  // namespace

BotFindMoveTargetBehavior::BotFindMoveTargetBehavior(
    const ISpawnPointProvider& spawnPointProvider) {
  for (const core::SpawnPointInfo& point : spawnPointProvider.GetAllSpawnPoints()) {
    _spawnPoints.push_back(point.Position);
  }
}

std::optional<Vec3> BotFindMoveTargetBehavior::FindMoveTargetPosition(const IBot& bot,
                                                                      float minDistance) const {
  // Makes as many draws as there are points, and may draw one twice. With three points and only
  // one far enough, all three draws can miss it, which keeps the loop bounded; an empty list gives
  // nothing without a draw.
  for (std::size_t draw = 0; draw < _spawnPoints.size(); ++draw) {
    const Vec3& point = Random::Current().Pick(_spawnPoints);
    if (Distance(point, bot.Position()) > minDistance) {
      return point;
    }
  }
  return std::nullopt;
}

bool BotStopTimer::StopWhenDue(const IBot& bot, float deltaTime) {
  _secondsLeft -= deltaTime;
  if (_secondsLeft > 0) {
    return false;
  }
  // The new delay is drawn now but counts only while the walking state is updated, so a stop does
  // not use it up.
  Restart();
  bot.AiModel()->RaiseCurrentAiMoveState(EBotAiState::Stopping, std::nullopt);
  return true;
}

void BotStopTimer::Restart() {
  _secondsLeft = Random::Current().Range(MinStopDelay, MaxStopDelay);
}

void BotAiMoveState::CustomUpdate(float deltaTime) {
  if (_stopTimer.StopWhenDue(*_bot, deltaTime)) {
    // Setting off in the same update would raise Moving and undo the stop.
    return;
  }
  const auto goal = _bot->AiModel()->TargetPosition();
  if (!goal || Distance(*goal, _bot->Position()) <= CompleteDistanceToTargetPoint) {
    SetOff(*_bot, *_botFindMoveTarget);
  }
}

void BotAiStopState::CustomUpdate(float deltaTime) {
  // Drawn on the first update of a stop, so each stop has its own length.
  if (!_timer) {
    _timer = Random::Current().Range(MinStopDuration, MaxStopDuration);
  }
  *_timer -= deltaTime;
  // When no goal is found the timer stays at or below zero, so the next update tries again at
  // once.
  if (*_timer <= 0 && SetOff(*_bot, *_botFindMoveTarget)) {
    _timer.reset();
  }
}

}  // namespace ringfall::game
