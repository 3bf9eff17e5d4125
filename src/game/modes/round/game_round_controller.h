/*
 * Joins one RoomCountdown, which owns the time, with two independent warning scales, one for the
 * view's animation and one for the sounds. The binder and both threshold lists are expected before
 * the countdown ticks: a time change goes out through the binder, and a level rises only while its
 * list has thresholds left.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/room_countdown.h"
#include "kestrel/support/container.h"

namespace kestrel {
class AudioSource;
}
namespace ringfall::core {
class IAudioController;
}

namespace ringfall::game {

class GameRoundController final : public IGameRoundController, public Listener {
 public:
  static constexpr const char* SoundPathOnePeep = "OnePeep";
  static constexpr const char* SoundPathTwoPeep = "TwoPeep";

  using Inject = Needs<services::INetworkProperties, services::INetworkTimeProvider,
                       core::IMainConfig, core::IAudioController>;
  GameRoundController(std::shared_ptr<services::INetworkProperties> room,
                      std::shared_ptr<services::INetworkTimeProvider> clock,
                      std::shared_ptr<core::IMainConfig> config,
                      std::shared_ptr<core::IAudioController> audio);

  bool RoundInProgress() const override { return _roundInProgress; }
  EGameMode CurrentGameMode() const override { return _currentGameMode; }
  void Initialize(EGameMode currentGameMode) override;
  void AddOnComplete(Delegate<> action) override;
  void SetTimeAnimationLevels(std::vector<float> timeAnimationLevels) override;
  void SetTimeSoundsLevels(std::vector<float> timeSoundsLevels) override;
  float GetTimePassed() const override { return _countdown.Timer.CurrentTime(); }
  void GameOver() override;

  void BinderInitialize(core::BinderRef<EGameRoundLogicUnit> binder) override { _binder = binder; }
  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void Dispose() override;

 private:
  struct WarningLevels {
    // Rises by one level at most, and tells whether it has.
    bool Advance(int timeLeft);

    // In descending order, since Advance compares the time left only with the entry at Level: with
    // 10 placed before 30, the 30 would have no effect until 10 had been reached.
    std::vector<float> Thresholds;
    // Both the number of thresholds passed and the index of the next one.
    int Level = 0;
  };

  void BeginCountdown();
  void OnTimeChange(int timeLeft);
  void PlaySound();

  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<core::IAudioController> _audio;
  core::BinderRef<EGameRoundLogicUnit> _binder;
  RoomCountdown _countdown;
  bool _roundInProgress = false;
  EGameMode _currentGameMode = EGameMode::Nothing;
  WarningLevels _animation;
  WarningLevels _sounds;
  // Both handles are empty before Initialize and after Dispose, so PlaySound and GameOver check
  // them first.
  Handle<AudioSource> _onePeepAudioSourse;
  Handle<AudioSource> _twoPeepAudioSourse;
};

}  // namespace ringfall::game
