/*
 * Turns the game's calls into named analytics events with their parameters, and gathers the state
 * that some of them need. Simple events are built and logged on the spot; battle start, battle
 * finish and changed settings take their parameters from controllers of their own. A match is set
 * up by SetBattleData, InitializeGame and BindGameEvents, fed by CustomUpdate, and closed by
 * SendEventBattleFinish. Dispose then resets the object for the next one.
 */
#include "liveops/analytics/analytics_facade.h"

#include "core/profile/shared_data.h"
#include "kestrel/support/json_mapper.h"
#include "services/plugins/analytics/analytics.h"

namespace ringfall::liveops {

// The pause controller gets the members _sharedData and _analytics, not the parameters, which have
// been moved from by then.
AnalyticsEvents::AnalyticsEvents(std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
                                 std::shared_ptr<core::SharedData> sharedData,
                                 std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs,
                                 std::shared_ptr<services::IAnalytics> analytics,
                                 std::shared_ptr<services::IAds> adsController)
    : _analytics(std::move(analytics)),
      _sharedData(std::move(sharedData)),
      _pauseController(_battleFinish, _battle, std::move(adsController), std::move(timeProvider),
                       _sharedData, _analytics, _converter, std::move(playerPrefs)) {}

void AnalyticsEvents::InitializeGame(std::function<bool()> roundInProgressFunc,
                                     Handle<game::IGameRoundController> gameRoundController,
                                     Handle<game::IBattlePerfomanceController> battlePerfomance,
                                     Handle<game::ICharactersStorage> charactersStorage) {
  _battle.Round = std::move(gameRoundController);
  _battle.Perfomance = std::move(battlePerfomance);
  // Each match gets a new calculator, which works on the long-lived _battleFinish.
  _charactersCalculator =
      std::make_unique<AnalyticsBattleFinishCharactersCalculator>(std::move(charactersStorage));
  _charactersCalculator->Initialize(_battleFinish, std::move(roundInProgressFunc));
}

void AnalyticsEvents::SetCurrentScene(core::ESceneType currentScene) {
  // The settings controller takes the scene's name, the pause controller the enum itself.
  _changeSettings.SetCurrentScene(EnumName(currentScene));
  _pauseController.SetCurrentScene(currentScene);
}

void AnalyticsEvents::SetBattleData(const std::string& battleId, EGameMode gameMode) {
  // SendEventBattleStart reads both values, so they have to be set before it is called.
  _battle.Id = battleId;
  _battle.Mode = gameMode;
}

void AnalyticsEvents::BindGameEvents(Handle<game::IPlayer> localPlayer,
                                     Handle<game::ICharacterEvents> characterEvents,
                                     Handle<game::ICharactersStorage> charactersStorage) {
  // Kept as a member because UnbindGameEvents needs the same binder that was bound.
  _eventsBinder = std::make_unique<AnalyticsBattleFinishEventsBinder>(_battleFinish);
  _eventsBinder->Bind(std::move(localPlayer), std::move(characterEvents),
                      std::move(charactersStorage));
}

void AnalyticsEvents::UnbindGameEvents() {
  // There is no binder before the first BindGameEvents. It is kept after unbinding, so a battle
  // finish followed by Dispose calls Unbind twice on the same one.
  if (_eventsBinder) {
    _eventsBinder->Unbind();
  }
}

void AnalyticsEvents::CustomUpdate(float deltaTime) {
  // Updates that come before the first InitializeGame have no calculator to go to.
  if (_charactersCalculator) {
    _charactersCalculator->CustomUpdate(deltaTime);
  }
}

void AnalyticsEvents::OnApplicationPause(bool pauseStatus) {
  _pauseController.OnApplicationPause(pauseStatus);
}

void AnalyticsEvents::Dispose() {
  // The binder and the calculator were both given _battleFinish, so they are shut down before it
  // is cleared.
  UnbindGameEvents();
  if (_charactersCalculator) {
    _charactersCalculator->Dispose();
  }
  _battle.Round = nullptr;
  _battle.Perfomance = nullptr;
  // Otherwise the guard in SendEventBattleFinish could still see the last match's data and drop
  // the next finish.
  _battleFinish.Clear();
  _changeSettings.Clear();
  _battleStart.Clear();
  // Lets the next match report a technical problem again.
  _wasSentTechProblems = false;
}

void AnalyticsEvents::SendEventSoftCurrency(ESoftCurrencyCategory category,
                                            const std::string& itemId, ESoftCurrencyScreen screen,
                                            int amount) {
  services::AnalyticsParameters parameters{
      {"category", Text(category)}, {"screen", Text(screen)}, {"value", amount}};
  // Without an item the key is left out instead of being sent empty.
  if (!itemId.empty()) {
    parameters["item_id"] = itemId;
  }
  _analytics->Log("soft_currency", parameters);
}

void AnalyticsEvents::SendEventOfferwallShow(int appNumberLaunch, int appTotalTime) {
  _analytics->Log("offerwall_show",
                  {{"app_number_launch", appNumberLaunch}, {"app_total_time", appTotalTime}});
}

void AnalyticsEvents::SendEventOfferwallClick(bool clickResult, int appNumberLaunch,
                                              int appTotalTime) {
  _analytics->Log("offerwall_click", {{"click_result", clickResult},
                                      {"app_number_launch", appNumberLaunch},
                                      {"app_total_time", appTotalTime}});
}

void AnalyticsEvents::SendEventBattleStart() {
  // The id and mode come from SetBattleData, the skin from the shared data at this moment; the map
  // is fixed to GameOne.
  _battleStart.SetBattleValues(_battle.Id, _sharedData->SkinName, EBattleFinishMap::GameOne,
                               _battle.Mode);
  _analytics->Log("battle_start", _battleStart.GetParameters());
}

void AnalyticsEvents::SendEventBattleFinish(EBattleFinishReason finishReason,
                                            EBattleFinishPlayerResult playerResult, int softReward,
                                            int rank) {
  // A repeated finish is recognised by the data that the first one left in _battleFinish.
  if (_battleFinish.WasDataCreated() || !_battle.IsSetUp()) {
    return;
  }
  // Unbound before the result is put together, so that later game events do not alter what is
  // sent.
  UnbindGameEvents();
  // Fills _battleFinish, so it has to run before GetParameters.
  _battle.Complete(_battleFinish, *_sharedData,
                   {.FinishReason = finishReason,
                    .PlayerResult = playerResult,
                    .SoftReward = softReward,
                    .Rank = rank});
  _analytics->Log("battle_finish", _battleFinish.GetParameters());
}

void AnalyticsEvents::SendEventChangeSettings() {
  if (_changeSettings.WasChanged()) {
    _analytics->Log("change_settings", _changeSettings.GetParameters());
    // Cleared only after the parameters are read, so that the next call reports newer changes
    // alone.
    _changeSettings.Clear();
  }
}

void AnalyticsEvents::SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement,
                                             services::EShowResult result) {
  _analytics->Log("video_ads_watch", {{"placement", Text(placement)}, {"result", Text(result)}});
}

void AnalyticsEvents::SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload) {
  // The flag goes out as the text True or False, whereas offerwall_click passes its click_result
  // as a bool.
  _analytics->Log("custom_video_watch", {{"placement", Text(placement)},
                                         {"click_download", clickDownload ? "True" : "False"}});
}

void AnalyticsEvents::SendEventUiScreen(EUiScreen screen) {
  _analytics->Log("ui_screen", {{"screen", Text(screen)}});
}

void AnalyticsEvents::SendEventUiButton(EUiButton button) {
  _analytics->Log("ui_button", {{"button", Text(button)}});
}

void AnalyticsEvents::SendEventRankRewardReceived(const std::string& rank, int reward) {
  _analytics->Log("rank_reward_received", {{"rank", rank}, {"reward", reward}});
}

void AnalyticsEvents::SendEventDailyChallenge(EDailyChallengeResult result,
                                              const std::string& taskName,
                                              const std::vector<std::string>& currentTasks) {
  // The task list is turned into a single JSON text, so that it fits in one parameter.
  _analytics->Log("day_challenge", {{"result", Text(result)},
                                    {"name_challenge", taskName},
                                    {"missions_list", JsonMapper::Current().ToText(currentTasks)}});
}

void AnalyticsEvents::SendEventTechProblems(ETechProblemsId problemId, int fpsCount) {
  // The exchange sets the flag and returns its old value, so the first call logs and later ones do
  // not until Dispose. A second problem with another id is dropped too.
  if (!std::exchange(_wasSentTechProblems, true)) {
    _analytics->Log("tech_problems", {{"problem_id", Text(problemId)}, {"details", fpsCount}});
  }
}

void AnalyticsEvents::SendEventPreferredRegion(services::CloudRegionCode preferredRegion) {
  // Uses the enum's own name, not a text from the converter.
  _analytics->Log("preferred_region", {{"region", EnumName(preferredRegion)}});
}

void AnalyticsEvents::SendEventABTestStart(EABTestType abTestType, int groupId) {
  // ABTestsGroupsStorage calls this when it draws a group, so a group read back from storage
  // causes no event.
  _analytics->Log("ab_test_start", {{"ab_test_name", Text(abTestType)}, {"cohort_id", groupId}});
}

}  // namespace ringfall::liveops
