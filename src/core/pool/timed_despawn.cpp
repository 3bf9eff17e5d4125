/*
 * Returns pooled objects through PoolsManager::Despawn after a delay, measured by a waiting
 * routine, by a deadline checked in Update, or by a countdown of frame times.
 */
#include "core/pool/timed_despawn.h"

#include "core/pool/pools_manager.h"
#include "kestrel/scene/time.h"

namespace ringfall::core {

Routine DespawnIn::DespawnLater() {
  co_await Seconds(time);
  PoolsManager::Despawn(Object());
}

void DespawnByTimeComponent::InitDespawnByTime(float seconds) {
  _startTime = Time::Now();
  _secondsToDespawn = seconds;
}

void DespawnByTimeComponent::ForceDespawn() {
  // Without this, Update would find the deadline passed again in later frames.
  _secondsToDespawn.reset();
  // An object that is already parked must not be taken from its next user.
  if (Object().IsActiveInHierarchy() && !_despawning.IsRunning()) {
    _despawning = StartRoutine(DespawnNextFrame());
  }
}

void DespawnByTimeComponent::Update(float) {
  // Started at 10 with 3 seconds, the first update after 13 decides, and the object goes one frame
  // later.
  if (_secondsToDespawn && Time::Now() > _startTime + *_secondsToDespawn) {
    ForceDespawn();
  }
}

Routine DespawnByTimeComponent::DespawnNextFrame() {
  co_await NextFrame();
  PoolsManager::Despawn(Object());
}

void DespawnByTimeAuto::Update(float deltaTime) {
  _timer -= deltaTime;
  if (_timer <= 0) {
    PoolsManager::Despawn(Object());
  }
}

}  // namespace ringfall::core
