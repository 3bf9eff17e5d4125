/*
 * Implements IAnalyticsEvents as one object that owns the controllers behind the larger events and
 * shares them with its helpers. The controllers for settings, battle finish and battle start are
 * held by value, and other code reaches them through the accessors. The events binder is made anew
 * by each BindGameEvents and the characters calculator by each InitializeGame. _battle describes
 * the current match, both for the events sent here and for the pause controller.
 */
#pragma once

#include "kestrel/support/container.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/analytics_units_converter.h"
#include "liveops/analytics/battle_finish_characters.h"
#include "liveops/analytics/battle_finish_events.h"
#include "liveops/analytics/battle_finish_pause.h"

namespace ringfall::liveops {

class AnalyticsEvents final : public IAnalyticsEvents, public Listener {
 public:
  using Inject = Needs<core::IKestrelTimeProvider, core::SharedData, services::IPlayerPrefsSecure,
                       services::IAnalytics, services::IAds>;
  AnalyticsEvents(std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
                  std::shared_ptr<core::SharedData> sharedData,
                  std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs,
                  std::shared_ptr<services::IAnalytics> analytics,
                  std::shared_ptr<services::IAds> adsController);

  // This and the next two accessors return references to members, so they hold as long as this
  // object does. Dispose clears the controllers' content but does not replace them.
  IAnalyticsChangeSettingsController& AnalyticsChangeSettingsController() override {
    return _changeSettings;
  }
  IAnalyticsBattleFinishController& AnalyticsBattleFinishController() override {
    return _battleFinish;
  }
  IAnalyticsBattleStartController& AnalyticsBattleStartController() override {
    return _battleStart;
  }

  // Sending what was kept from the last run is the pause controller's work.
  void Initialize() override { _pauseController.Initialize(); }
  void InitializeGame(std::function<bool()> roundInProgressFunc,
                      Handle<game::IGameRoundController> gameRoundController,
                      Handle<game::IBattlePerfomanceController> battlePerfomance,
                      Handle<game::ICharactersStorage> charactersStorage) override;
  void SetCurrentScene(core::ESceneType currentScene) override;
  void SetBattleData(const std::string& battleId, EGameMode gameMode) override;
  void BindGameEvents(Handle<game::IPlayer> localPlayer,
                      Handle<game::ICharacterEvents> characterEvents,
                      Handle<game::ICharactersStorage> charactersStorage) override;
  void UnbindGameEvents() override;
  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void Dispose() override;

  void SendEventSoftCurrency(ESoftCurrencyCategory category, const std::string& itemId,
                             ESoftCurrencyScreen screen, int amount) override;
  void SendEventOfferwallShow(int appNumberLaunch, int appTotalTime) override;
  void SendEventOfferwallClick(bool clickResult, int appNumberLaunch, int appTotalTime) override;
  void SendEventBattleStart() override;
  void SendEventBattleFinish(EBattleFinishReason finishReason,
                             EBattleFinishPlayerResult playerResult, int softReward,
                             int rank) override;
  void SendEventChangeSettings() override;
  void SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement,
                              services::EShowResult result) override;
  void SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload) override;
  void SendEventUiScreen(EUiScreen screen) override;
  void SendEventUiButton(EUiButton button) override;
  void SendEventRankRewardReceived(const std::string& rank, int reward) override;
  void SendEventDailyChallenge(EDailyChallengeResult result, const std::string& taskName,
                               const std::vector<std::string>& currentTasks) override;
  void SendEventTechProblems(ETechProblemsId problemId, int fpsCount) override;
  void SendEventPreferredRegion(services::CloudRegionCode preferredRegion) override;
  void SendEventABTestStart(EABTestType abTestType, int groupId) override;

 private:
  // A template, so that one helper serves the different enum types that go into events as text.
  std::string Text(auto unit) const { return _converter.GetStringValue(unit); }

  std::shared_ptr<services::IAnalytics> _analytics;
  std::shared_ptr<core::SharedData> _sharedData;
  // The namespace is needed here and on the next two members: inside this class the plain name
  // means the accessor method of the same name.
  liveops::AnalyticsChangeSettingsController _changeSettings;
  liveops::AnalyticsBattleFinishController _battleFinish;
  liveops::AnalyticsBattleStartController _battleStart;
  AnalyticsUnitsConverter _converter;
  // Id and Mode come from SetBattleData, Round and Perfomance from InitializeGame. Dispose resets
  // only the last two.
  CurrentBattle _battle;
  // Has to stay below the members that its constructor receives, since members are constructed in
  // the order of declaration.
  AnalyticsBattleFinishPauseController _pauseController;
  // Null until the first BindGameEvents. Declared after _battleFinish, so it is destroyed before
  // the controller it was given.
  std::unique_ptr<IAnalyticsBattleFinishEventsBinder> _eventsBinder;
  // Null until the first InitializeGame; Dispose ends its work but keeps the object. It too has to
  // be declared after _battleFinish.
  std::unique_ptr<IAnalyticsBattleFinishCharactersCalculator> _charactersCalculator;
  // Set by the first technical problem of a match and reset by Dispose.
  bool _wasSentTechProblems = false;
};

}  // namespace ringfall::liveops
