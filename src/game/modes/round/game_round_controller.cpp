/*
 * Runs the match clock by passing updates and resumes to a RoomCountdown while the round is in
 * progress. Initialize picks the lengths by game mode and hooks the timer's events: a change of
 * the whole seconds goes through OnTimeChange to the view and the peeps, and completion goes to
 * GameOver. Once that has cleared the flag, neither updates nor resumes reach the countdown.
 */
#include "game/modes/round/game_round_controller.h"

#include "core/audio/audio_controller.h"
#include "kestrel/audio/audio_source.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::game {
namespace {

// Seconds, for the modes that never end by time.
constexpr float kEndless = 999999;

}  // namespace

GameRoundController::GameRoundController(std::shared_ptr<services::INetworkProperties> room,
                                         std::shared_ptr<services::INetworkTimeProvider> clock,
                                         std::shared_ptr<core::IMainConfig> config,
                                         std::shared_ptr<core::IAudioController> audio)
    : _config(std::move(config)),
      _audio(std::move(audio)),
      _countdown(std::move(room), std::move(clock),
                 services::NetworkProperties::Room::RoomRoundStartTime) {}

void GameRoundController::Initialize(EGameMode currentGameMode) {
  _currentGameMode = currentGameMode;
  _roundInProgress = true;
  BeginCountdown();
  _onePeepAudioSourse = _audio->AudioController2D()->GetAudioSource(SoundPathOnePeep, 1);
  _twoPeepAudioSourse = _audio->AudioController2D()->GetAudioSource(SoundPathTwoPeep, 1);
  _countdown.Timer.OnTimeChange.Add(this, &GameRoundController::OnTimeChange);
  // Actions added through AddOnComplete before Initialize come ahead of GameOver and still see
  // RoundInProgress as true.
  _countdown.Timer.OnTimeComplited.Add(this, &GameRoundController::GameOver);
}

void GameRoundController::BeginCountdown() {
  using enum core::EConfigProperty;
  if (_currentGameMode == EGameMode::Survival) {
    _countdown.Begin(_config->GetFloatValue(RoomRoundDurationSurvival),
                     _config->GetFloatValue(RoomTimeToCloseSurvival));
  } else if (_currentGameMode == EGameMode::Deathmatch) {
    _countdown.Begin(_config->GetFloatValue(RoomRoundDurationDeathmatch),
                     _config->GetFloatValue(RoomTimeToCloseDeatmatch));
  } else {
    // About eleven and a half days; with 0 as the closing time, this countdown does not close the
    // room before it reaches zero.
    _countdown.Begin(kEndless, 0);
  }
}

void GameRoundController::AddOnComplete(Delegate<> action) {
  _countdown.Timer.OnTimeComplited.Add(std::move(action));
}

void GameRoundController::SetTimeAnimationLevels(std::vector<float> timeAnimationLevels) {
  _animation.Thresholds = std::move(timeAnimationLevels);
}

void GameRoundController::SetTimeSoundsLevels(std::vector<float> timeSoundsLevels) {
  _sounds.Thresholds = std::move(timeSoundsLevels);
}

void GameRoundController::GameOver() {
  _roundInProgress = false;
  if (_onePeepAudioSourse && _twoPeepAudioSourse) {
    _onePeepAudioSourse->SetLoop(false);
    _twoPeepAudioSourse->SetLoop(false);
  }
}

void GameRoundController::CustomUpdate(float deltaTime) {
  if (_roundInProgress) {
    _countdown.Update(deltaTime);
  }
}

void GameRoundController::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus && _roundInProgress) {
    _countdown.Resume();
  }
}

void GameRoundController::Dispose() {
  for (auto* source : {&_onePeepAudioSourse, &_twoPeepAudioSourse}) {
    if (*source) {
      _audio->AudioController2D()->ReturnAudioSource(std::exchange(*source, nullptr));
    }
  }
  _countdown.Timer.Dispose();
}

bool GameRoundController::WarningLevels::Advance(int timeLeft) {
  // One step a call: with thresholds 30 and 10, a first call at 9 gives level 1 and the next call
  // gives level 2. Past the last threshold, the size check keeps the index in range.
  const bool rises = Level < std::ssize(Thresholds) && timeLeft <= Thresholds[Level];
  Level += rises ? 1 : 0;
  return rises;
}

void GameRoundController::OnTimeChange(int timeLeft) {
  // The level goes out before the time, so that the view's text for this very second already
  // flashes or shakes by the new level.
  if (_animation.Advance(timeLeft)) {
    _binder->InvokeEvent(EGameRoundLogicUnit::SetAnimationLevel, _animation.Level);
  }
  _sounds.Advance(timeLeft);
  _binder->InvokeEvent(EGameRoundLogicUnit::SetTimeLeft, timeLeft);
  PlaySound();
}

void GameRoundController::PlaySound() {
  if (!_onePeepAudioSourse || !_twoPeepAudioSourse) {
    return;
  }
  // Levels 1 and 2 play their sound once at each change of the second. From level 3 on a loop
  // takes over, and the Loop check keeps later calls from starting it again.
  if (_sounds.Level == 1) {
    _onePeepAudioSourse->Play();
  } else if (_sounds.Level == 2) {
    _twoPeepAudioSourse->Play();
  } else if (_sounds.Level > 2 && !_onePeepAudioSourse->Loop()) {
    _onePeepAudioSourse->SetLoop(true);
    _onePeepAudioSourse->Play();
  }
}

}  // namespace ringfall::game
