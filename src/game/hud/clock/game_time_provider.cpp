/*
 * Adds to the local frame clock a correction for time lost in the background. Frame updates are
 * needed just until the network reports a positive time; both clocks' starting values are then
 * stored, and each resume compares how far the two have advanced since.
 */
#include "game/hud/clock/game_time_provider.h"

#include "core/lifecycle/event_mediator.h"
#include "kestrel/scene/time.h"
#include "services/network/connection/network_time_provider.h"

namespace ringfall::game {

float GameTimeProvider::GameTime() const {
  return _isInitialized ? Time::Now() + _deltaTime : 0;
}

void GameTimeProvider::Initialize() {
  _mediator->Register(Handle<IApplicationPauseListener>(this));
  _mediator->Register(Handle<IUpdatable>(this));
}

void GameTimeProvider::CustomUpdate(float) {
  _serverTimeOnStart = _networkTimeProvider->NetworkTime();
  if (_serverTimeOnStart > 0) {
    _clientTimeOnStart = Time::Now();
    _mediator->UnRegister(Handle<IUpdatable>(this));
    _isInitialized = true;
  }
}

void GameTimeProvider::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus && _isInitialized) {
    // Subtracted in double, since a large server time would lose its fractions in a float.
    const double roomTime = _networkTimeProvider->NetworkTime() - _serverTimeOnStart;
    // If the room has advanced 100 s and the frames 70 s, this gives 30 s. It is computed afresh
    // from the start, so repeated pauses do not add up errors.
    _deltaTime = static_cast<float>(roomTime) - (Time::Now() - _clientTimeOnStart);
  }
}

void GameTimeProvider::Dispose() {
  _mediator->UnRegister(Handle<IApplicationPauseListener>(this));
  _mediator->UnRegister(Handle<IUpdatable>(this));
}

}  // namespace ringfall::game
