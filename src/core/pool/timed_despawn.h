#pragma once

#include <optional>

#include "core/pool/pool.h"

// Three ways for a pooled object to go back by itself.
namespace ringfall::core {

// `time` seconds after every spawn.
class DespawnIn final : public Component, public IPoolListener {
 public:
  void OnSpawn() override { StartRoutine(DespawnLater()); }

  float time = 0;

 private:
  Routine DespawnLater();
};

// When its user says so; always one frame after the decision.
class DespawnByTimeComponent final : public Component {
 public:
  void InitDespawnByTime(float seconds);
  void ForceDespawn();

 private:
  void Update(float deltaTime) override;
  Routine DespawnNextFrame();

  float _startTime = 0;
  std::optional<float> _secondsToDespawn;
  // The despawn already on its way: a second one would find the object parked, or with its next
  // user.
  RoutineHandle _despawning;
};

// `TimeForDespawn` seconds after every activation.
class DespawnByTimeAuto final : public Component {
 public:
  float TimeForDespawn = 2;

 private:
  void OnEnable() override { _timer = TimeForDespawn; }
  void Update(float deltaTime) override;

  float _timer = 0;
};

}  // namespace ringfall::core
