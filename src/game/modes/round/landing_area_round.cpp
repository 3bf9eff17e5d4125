/*
 * Runs the waiting area's countdown: Initialize gives a RoomCountdown its lengths and passes its
 * timer events on, the whole seconds to the view and completion to GameOver. Updates and resumes
 * reach the countdown only while the flag that GameOver clears is set.
 */
#include "game/modes/round/landing_area_round.h"

#include "kestrel/support/log.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::game {

using services::NetworkProperties::Room::RoomLangingAreaStartTime;

GameRoundLandingAreaController::GameRoundLandingAreaController(
    std::shared_ptr<services::INetworkProperties> room,
    std::shared_ptr<services::INetworkTimeProvider> clock,
    std::shared_ptr<core::IMainConfig> config)
    : _config(std::move(config)),
      _countdown(std::move(room), std::move(clock), RoomLangingAreaStartTime) {}

void GameRoundLandingAreaController::Initialize() {
  _roundInProgress = true;
  // The closing time is the setting that Survival's round uses too, counted here against the
  // landing area's own duration.
  _countdown.Begin(_config->GetFloatValue(core::EConfigProperty::RoomLandingAreaDuration),
                   _config->GetFloatValue(core::EConfigProperty::RoomTimeToCloseSurvival));
  // Only a warning, since the master may simply be still loading.
  _countdown.OnStartMissing.Add(
      this, [] { Log::Warning("Error. Network property {} is null.", RoomLangingAreaStartTime); });
  _countdown.Timer.OnTimeChange.Add(
      this, [this](int timeLeft) { _binder->InvokeEvent(LogicUnit::SetTimeLeft, timeLeft); });
  _countdown.Timer.OnTimeComplited.Add(this, &GameRoundLandingAreaController::GameOver);
  // Needs the binder, so BinderInitialize has to come first. This controller sends no other level,
  // which keeps the clock calm.
  _binder->InvokeEvent(LogicUnit::SetAnimationLevel, 0);
}

void GameRoundLandingAreaController::AddOnComplete(Delegate<> action) {
  _countdown.Timer.OnTimeComplited.Add(std::move(action));
}

void GameRoundLandingAreaController::CustomUpdate(float deltaTime) {
  if (_roundInProgress) {
    _countdown.Update(deltaTime);
  }
}

void GameRoundLandingAreaController::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus && _roundInProgress) {
    _countdown.Resume();
  }
}

}  // namespace ringfall::game
