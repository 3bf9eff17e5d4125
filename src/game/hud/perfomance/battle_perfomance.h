#pragma once

#include <optional>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::game {

// The frame rate and the ping, in milliseconds, over one match. The averages start at 0.
class IBattlePerfomanceController : public core::IUpdatable {
 public:
  virtual void StartPerfomanceCounting() = 0;
  virtual void StopPerfomanceCounting() = 0;
  virtual int GetAverageFps() const = 0;
  virtual int GetMinFps() const = 0;
  virtual int GetAveragePing() const = 0;
  virtual int GetMaxPing() const = 0;
};

// Also reports a frame rate that stays too low to play at.
class BattlePerfomanceController final : public IBattlePerfomanceController, public Listener {
 public:
  // Seconds between samples.
  static constexpr float TimeToUpdate = 0.3f;
  static constexpr float FpsStartMin = 60;
  static constexpr float PingStartMax = 0;
  static constexpr float TimeToSendProblemsEvent = 5;
  static constexpr float FpsForTechProblem = 20;

  using Inject = Needs<liveops::IAnalyticsEvents>;
  explicit BattlePerfomanceController(std::shared_ptr<liveops::IAnalyticsEvents> analytics)
      : _analytics(std::move(analytics)) {}

  void StartPerfomanceCounting() override;
  void StopPerfomanceCounting() override;
  int GetAverageFps() const override { return _fps.Rounded(); }
  int GetMinFps() const override;
  int GetAveragePing() const override { return _ping.Rounded(); }
  int GetMaxPing() const override;
  void CustomUpdate(float deltaTime) override;

 private:
  struct Average {
    void Add(float sample);
    int Rounded() const;

    float Sum = 0;
    int Count = 0;
  };
  struct LagWatch {
    float TimeLeft = TimeToSendProblemsEvent;
    Average Fps;
  };

  void Sample();
  void WatchForLag(float fps);

  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  bool _workState = false;
  int _framesCount = 0;
  // The length of the counted frames; _deltaTime also holds what the last sample left over.
  float _framesTime = 0;
  float _deltaTime = 0;
  Average _fps;
  Average _ping;
  float _fpsMin = 0;
  float _pingMax = 0;
  std::optional<LagWatch> _lagWatch;
};

}  // namespace ringfall::game
