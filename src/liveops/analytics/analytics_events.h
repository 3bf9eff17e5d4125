#pragma once

#include <functional>

#include "core/lifecycle/updatable.h"
#include "core/navigation/scene_navigation.h"
#include "liveops/ab_tests/ab_test_type.h"
#include "liveops/analytics/battle_finish.h"
#include "liveops/analytics/battle_start.h"
#include "liveops/analytics/change_settings.h"
#include "services/network/cloud_region_code.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::game {
class IBattlePerfomanceController;
class ICharacterEvents;
class ICharactersStorage;
class IGameRoundController;
class IPlayer;
}  // namespace ringfall::game

namespace ringfall::liveops {

// Every analytics event of the game leaves through here. It lives for the whole run, and holds
// what a match gives it weakly. Disposal ends the match's bookkeeping.
class IAnalyticsEvents : public virtual IDisposable,
                         public core::IUpdatable,
                         public core::IApplicationPauseListener {
 public:
  virtual IAnalyticsChangeSettingsController& AnalyticsChangeSettingsController() = 0;
  virtual IAnalyticsBattleFinishController& AnalyticsBattleFinishController() = 0;
  virtual IAnalyticsBattleStartController& AnalyticsBattleStartController() = 0;

  // Sends the events that were kept when the last run was killed in the background.
  virtual void Initialize() = 0;
  // `roundInProgressFunc` is held until disposal.
  virtual void InitializeGame(std::function<bool()> roundInProgressFunc,
                              Handle<game::IGameRoundController> gameRoundController,
                              Handle<game::IBattlePerfomanceController> battlePerfomance,
                              Handle<game::ICharactersStorage> charactersStorage) = 0;
  virtual void SetCurrentScene(core::ESceneType currentScene) = 0;
  virtual void SetBattleData(const std::string& battleId, EGameMode gameMode) = 0;
  virtual void BindGameEvents(Handle<game::IPlayer> localPlayer,
                              Handle<game::ICharacterEvents> characterEvents,
                              Handle<game::ICharactersStorage> charactersStorage) = 0;
  virtual void UnbindGameEvents() = 0;

  // `itemId` may be empty.
  virtual void SendEventSoftCurrency(ESoftCurrencyCategory category, const std::string& itemId,
                                     ESoftCurrencyScreen screen, int amount) = 0;
  virtual void SendEventOfferwallShow(int appNumberLaunch, int appTotalTime) = 0;
  virtual void SendEventOfferwallClick(bool clickResult, int appNumberLaunch, int appTotalTime) = 0;
  virtual void SendEventBattleStart() = 0;
  // Only in a match, and only the first time in each.
  virtual void SendEventBattleFinish(EBattleFinishReason finishReason,
                                     EBattleFinishPlayerResult playerResult, int softReward,
                                     int rank) = 0;
  // Only when a setting has changed.
  virtual void SendEventChangeSettings() = 0;
  virtual void SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement,
                                      services::EShowResult result) = 0;
  virtual void SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload) = 0;
  virtual void SendEventUiScreen(EUiScreen screen) = 0;
  virtual void SendEventUiButton(EUiButton button) = 0;
  virtual void SendEventRankRewardReceived(const std::string& rank, int reward) = 0;
  virtual void SendEventDailyChallenge(EDailyChallengeResult result, const std::string& taskName,
                                       const std::vector<std::string>& currentTasks) = 0;
  // Only the first time in each match.
  virtual void SendEventTechProblems(ETechProblemsId problemId, int fpsCount) = 0;
  virtual void SendEventPreferredRegion(services::CloudRegionCode preferredRegion) = 0;
  virtual void SendEventABTestStart(EABTestType abTestType, int groupId) = 0;
};

}  // namespace ringfall::liveops
