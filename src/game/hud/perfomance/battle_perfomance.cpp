/*
 * Counts frames between samples and folds each sample's frame rate and ping into running averages
 * and extremes. CustomUpdate does nothing until counting is started. Each sample also feeds a
 * countdown that reports a lasting low frame rate to the analytics.
 */
#include "game/hud/perfomance/battle_perfomance.h"

#include "kestrel/support/math.h"
#include "liveops/analytics/analytics_events.h"
#include "services/network/network_client.h"

namespace ringfall::game {

void BattlePerfomanceController::Average::Add(float sample) {
  Sum += sample;
  ++Count;
}

int BattlePerfomanceController::Average::Rounded() const {
  return Count > 0 ? RoundToInt(Sum / static_cast<float>(Count)) : 0;
}

// The minimum starts at 60, so a match that runs faster throughout still reports 60.
void BattlePerfomanceController::StartPerfomanceCounting() {
  _pingMax = PingStartMax;
  _fpsMin = FpsStartMin;
  _workState = true;
}

// Clears the averages but keeps the extremes, so the averages have to be read before this call.
void BattlePerfomanceController::StopPerfomanceCounting() {
  _fps = {};
  _ping = {};
  _workState = false;
}

int BattlePerfomanceController::GetMinFps() const {
  return RoundToInt(_fpsMin);
}

int BattlePerfomanceController::GetMaxPing() const {
  return RoundToInt(_pingMax);
}

void BattlePerfomanceController::CustomUpdate(float deltaTime) {
  if (!_workState) {
    return;
  }
  ++_framesCount;
  _framesTime += deltaTime;
  _deltaTime += deltaTime;
  if (_deltaTime > TimeToUpdate && _framesTime > 0) {
    Sample();
  }
  // Runs after Sample, so a good sample in this frame cancels the report in time. After a report,
  // the next low sample starts a new countdown.
  if (_lagWatch && (_lagWatch->TimeLeft -= deltaTime) <= 0) {
    _analytics->SendEventTechProblems(liveops::ETechProblemsId::FpsLag, _lagWatch->Fps.Rounded());
    _lagWatch.reset();
  }
}

void BattlePerfomanceController::Sample() {
  const float fps =
      static_cast<float>(std::exchange(_framesCount, 0)) / std::exchange(_framesTime, 0);
  // Keeps the overshoot so that samples don't drift: 12 frames in 0.32 s give 37.5 and leave 0.02
  // s towards the next one.
  _deltaTime -= TimeToUpdate;
  _fpsMin = std::min(_fpsMin, fps);
  _fps.Add(fps);

  const auto ping = static_cast<float>(services::NetworkClient::Ping());
  _pingMax = std::max(_pingMax, ping);
  _ping.Add(ping);
  WatchForLag(fps);
}

void BattlePerfomanceController::WatchForLag(float fps) {
  // One sample at 20 or above ends the watch, so only an unbroken run of low samples is reported.
  if (fps >= FpsForTechProblem) {
    _lagWatch.reset();
    return;
  }
  if (!_lagWatch) {
    _lagWatch = LagWatch();
  }
  _lagWatch->Fps.Add(fps);
}

}  // namespace ringfall::game
