#pragma once

#include <optional>
#include <vector>

#include "game/bots/ai/ai_contracts.h"
#include "kestrel/support/handle.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IBot;
class ISpawnPointProvider;

// Metres. A bot this near to its goal has arrived, and a new goal lies further off.
inline constexpr float CompleteDistanceToTargetPoint = 5;

class IBotFindMoveTargetBehavior {
 public:
  virtual ~IBotFindMoveTargetBehavior() = default;

  // Somewhere to go that is further than `minDistance` away; it may find nothing.
  virtual std::optional<Vec3> FindMoveTargetPosition(const IBot& bot, float minDistance) const = 0;
};

// Draws from the points that the provider has when this is made.
class BotFindMoveTargetBehavior final : public IBotFindMoveTargetBehavior {
 public:
  explicit BotFindMoveTargetBehavior(const ISpawnPointProvider& spawnPointProvider);

  std::optional<Vec3> FindMoveTargetPosition(const IBot& bot, float minDistance) const override;

 private:
  std::vector<Vec3> _spawnPoints;
};

// Counts a walking bot's way to its next stop.
class BotStopTimer {
 public:
  // Seconds.
  static constexpr float MinStopDelay = 3;
  static constexpr float MaxStopDelay = 15;

  BotStopTimer() { Restart(); }

  // True when it has just told the bot to stop.
  bool StopWhenDue(const IBot& bot, float deltaTime);

 private:
  void Restart();

  float _secondsLeft = 0;
};

// Walks from one goal to the next.
class BotAiMoveState final : public IBotAiState {
 public:
  BotAiMoveState(Handle<IBot> bot, std::shared_ptr<IBotFindMoveTargetBehavior> findMoveTarget)
      : _bot(std::move(bot)), _botFindMoveTarget(std::move(findMoveTarget)) {}

  void CustomUpdate(float deltaTime) override;

 private:
  Handle<IBot> _bot;
  std::shared_ptr<IBotFindMoveTargetBehavior> _botFindMoveTarget;
  BotStopTimer _stopTimer;
};

// Stands for a moment, then sets off to a new goal.
class BotAiStopState final : public IBotAiState {
 public:
  // Seconds.
  static constexpr float MinStopDuration = 1;
  static constexpr float MaxStopDuration = 1.5f;

  BotAiStopState(Handle<IBot> bot, std::shared_ptr<IBotFindMoveTargetBehavior> findMoveTarget)
      : _bot(std::move(bot)), _botFindMoveTarget(std::move(findMoveTarget)) {}

  void CustomUpdate(float deltaTime) override;

 private:
  Handle<IBot> _bot;
  std::shared_ptr<IBotFindMoveTargetBehavior> _botFindMoveTarget;
  std::optional<float> _timer;
};

}  // namespace ringfall::game
