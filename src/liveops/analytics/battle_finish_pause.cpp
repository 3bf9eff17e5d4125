/*
 * Keeps events that would be lost if the app never came back from the background. On a pause it
 * stores the parameters of a running advert, an unfinished match or both, each with the time of
 * storing. On a resume it deletes them. At the next start Initialize sends those that are old
 * enough and then clears the storage. The current scene, set from outside, decides whether an
 * advert is kept and under which placement.
 */
#include "liveops/analytics/battle_finish_pause.h"

#include "core/providers/time_provider.h"
#include "liveops/analytics/analytics_units_converter.h"
#include "services/plugins/analytics/analytics.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {

using core::ESceneType;

AnalyticsBattleFinishPauseController::AnalyticsBattleFinishPauseController(
    IAnalyticsBattleFinishController& record, const CurrentBattle& battle,
    std::shared_ptr<services::IAds> adsController,
    std::shared_ptr<core::IKestrelTimeProvider> timeProvider,
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<services::IAnalytics> analytics,
    const IAnalyticsUnitsConverter& converter,
    std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _record(record),
      _battle(battle),
      _adsController(std::move(adsController)),
      _timeProvider(std::move(timeProvider)),
      _sharedData(std::move(sharedData)),
      _analytics(std::move(analytics)),
      _converter(converter),
      _playerPrefs(std::move(playerPrefs)) {}

void AnalyticsBattleFinishPauseController::Initialize() {
  for (const KeptEvent& event : {kBattle, kAdvert}) {
    Guarded([&] { SendIfKept(event); });
    // Runs for an event that was too recent to send as well, so nothing stored is left for a later
    // start.
    Forget(event);
  }
}

// An advert may have ended, or the match been left, while the app was away: whatever it was, the
// app is back to tell it itself.
void AnalyticsBattleFinishPauseController::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    Forget(kAdvert);
    Forget(kBattle);
    return;
  }
  // The two checks are independent: an advert shown while a battle is set up stores both events.
  if (_adsController->IsShowing()) {
    KeepAdvert();
  }
  if (_currentScene == ESceneType::Loading || _battle.IsSetUp()) {
    KeepBattle();
  }
}

void AnalyticsBattleFinishPauseController::KeepAdvert() {
  // No placement fits an advert in these two scenes, so none is stored.
  if (_currentScene == ESceneType::Login || _currentScene == ESceneType::Loading) {
    return;
  }
  const bool isInMenu = _currentScene == ESceneType::Lobby || _currentScene == ESceneType::Base;
  const auto placement =
      isInMenu ? EVideoAdsWatchPlacement::MainScreen : EVideoAdsWatchPlacement::BattleResult;
  // The real result isn't known yet at the pause, so the stored event says "failed".
  Keep(kAdvert, {{"placement", _converter.GetStringValue(placement)},
                 {"result", _converter.GetStringValue(services::EShowResult::Failed)}});
}

void AnalyticsBattleFinishPauseController::KeepBattle() {
  // The event of this match has already been made, and storing it again could report the match
  // twice.
  if (_record.WasDataCreated()) {
    return;
  }
  // Must come before GetParameters, so that the stored event carries the closing reason. Fields
  // not named here keep their defaults in the outcome passed on.
  _battle.Complete(_record, *_sharedData,
                   {.FinishReason = EBattleFinishReason::CloseGame,
                    .PlayerResult = EBattleFinishPlayerResult::NoResult});
  const services::AnalyticsParameters parameters = _record.GetParameters();
  // The match can still send the real event if the app comes back.
  _record.ResetWasDataCreated();
  Keep(kBattle, parameters);
}

// The moment is stored as milliseconds since 1970.
void AnalyticsBattleFinishPauseController::Keep(const KeptEvent& event,
                                                const services::AnalyticsParameters& parameters) {
  // Parameters and time go under separate keys, and SendIfKept needs both to send anything.
  _playerPrefs->SetString(event.Key, services::ParametersToJson(parameters).Dump());
  _playerPrefs->SetString(event.TimeKey,
                          std::to_string(_timeProvider->DateTime().time_since_epoch().count()));
}

void AnalyticsBattleFinishPauseController::SendIfKept(const KeptEvent& event) {
  const auto moment = ParseInt64(_playerPrefs->GetString(event.TimeKey, ""));
  const DateTime latest = _timeProvider->DateTime() - DeltaTimeToRegardAsExit;
  // With the clock at 100000 ms the limit is 95000: an event stored at 94999 is sent, one stored
  // at 95000 is dropped. A missing or unreadable time, or one in the future after a clock change,
  // sends nothing either.
  if (!moment || DateTime(DateTime::duration(*moment)) >= latest) {
    return;
  }
  if (const auto kept = services::LoadStored<Json>(*_playerPrefs, event.Key)) {
    _analytics->Log(event.Name, services::ParametersFromJson(*kept));
  }
}

void AnalyticsBattleFinishPauseController::Forget(const KeptEvent& event) {
  // Both keys go together, so an old time can't be paired with newer parameters.
  _playerPrefs->DeleteKey(event.Key);
  _playerPrefs->DeleteKey(event.TimeKey);
}

}  // namespace ringfall::liveops
