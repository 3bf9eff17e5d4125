#pragma once

#include <chrono>

#include "core/navigation/scene_navigation.h"
#include "liveops/analytics/current_battle.h"

namespace ringfall::core {
class IKestrelTimeProvider;
}

namespace ringfall::services {
class IAds;
class IAnalytics;
class IPlayerPrefsSecure;
}  // namespace ringfall::services

namespace ringfall::liveops {

class IAnalyticsUnitsConverter;

// An app in the background may be killed without a word. So the "battle_finish" and the
// "video_ads_watch" that would then be lost are stored at a pause, deleted at the resume, and sent
// at the next start if they are still there.
class IAnalyticsBattleFinishPauseController {
 public:
  virtual ~IAnalyticsBattleFinishPauseController() = default;

  virtual void Initialize() = 0;
  virtual void SetCurrentScene(core::ESceneType currentScene) = 0;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class AnalyticsBattleFinishPauseController final : public IAnalyticsBattleFinishPauseController {
 public:
  static constexpr std::string_view PlayerPrefsBattleFinishKey = "AnalyticsBattleFinish";
  static constexpr std::string_view PlayerPrefsBattleFinishPauseTimeKey =
      "AnalyticsBattleFinishPauseTime";
  static constexpr std::string_view PlayerPrefsAdsWatchKey = "AnalyticsAdsWatch";
  static constexpr std::string_view PlayerPrefsAdsWatchPauseTimeKey = "AnalyticsAdsWatchPauseTime";
  // A start that follows the pause sooner drops what is stored.
  static constexpr std::chrono::seconds DeltaTimeToRegardAsExit{5};

  // The references are to parts of the facade, which owns this too.
  AnalyticsBattleFinishPauseController(IAnalyticsBattleFinishController& record,
                                       const CurrentBattle& battle,
                                       std::shared_ptr<services::IAds> adsController,
                                       std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
                                       std::shared_ptr<core::SharedData> sharedData,
                                       std::shared_ptr<services::IAnalytics> analytics,
                                       const IAnalyticsUnitsConverter& converter,
                                       std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  void Initialize() override;
  void SetCurrentScene(core::ESceneType currentScene) override { _currentScene = currentScene; }
  void OnApplicationPause(bool pauseStatus) override;

 private:
  struct KeptEvent {
    std::string_view Name, Key, TimeKey;
  };
  static constexpr KeptEvent kBattle{"battle_finish", PlayerPrefsBattleFinishKey,
                                     PlayerPrefsBattleFinishPauseTimeKey};
  static constexpr KeptEvent kAdvert{"video_ads_watch", PlayerPrefsAdsWatchKey,
                                     PlayerPrefsAdsWatchPauseTimeKey};

  void KeepAdvert();
  void KeepBattle();
  void Keep(const KeptEvent& event, const services::AnalyticsParameters& parameters);
  void SendIfKept(const KeptEvent& event);
  void Forget(const KeptEvent& event);

  IAnalyticsBattleFinishController& _record;
  const CurrentBattle& _battle;
  std::shared_ptr<services::IAds> _adsController;
  std::shared_ptr<core::IKestrelTimeProvider> _timeProvider;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<services::IAnalytics> _analytics;
  const IAnalyticsUnitsConverter& _converter;
  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  core::ESceneType _currentScene = core::ESceneType::Login;
};

}  // namespace ringfall::liveops
