/*
 * Runs the results window: it turns the figures set by the mode into texts for the view, and the
 * view's button presses into rewards, analytics and the way out. Rank, reward and danger change
 * must be set before they are shown, since Show and ShowDanger read the stored values. The reward
 * can then be doubled once, after a video or an advert, until the player leaves. Leaving raises
 * OnClose but keeps the window marked as open; Close hides it and clears that mark.
 */
#include "game/modes/results/battle_results_controller.h"

#include "core/profile/restart_game_data.h"
#include "core/profile/shared_data.h"
#include "game/characters/player/player.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/round/game_round.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/daily_tasks/progress_storage.h"
#include "services/network/properties/network_properties.h"
#include "services/network/rooms/room_keys.h"
#include "services/plugins/localization/translator.h"
#include "services/plugins/video/show_video.h"

namespace ringfall::game {
namespace {

constexpr auto kPlacement = liveops::EVideoAdsWatchPlacement::BattleResult;

// The product is formed in 64 bits, where it cannot overflow, and only then brought back to int:
// 1,500,000,000 gives 3,000,000,000, which is above the int limit of 2,147,483,647.
int Doubled(int reward) {
  return SaturateToInt(std::int64_t{reward} * BattleResultsController::RewardBonusCoefficient);
}

}  // namespace

BattleResultsController::BattleResultsController(
    std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks,
    std::shared_ptr<IGameRoundController> round,
    std::shared_ptr<core::ISharedRestartGameDataController> restart,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<services::INetworkProperties> room,
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<core::IWallet> wallet,
    std::shared_ptr<liveops::IAnalyticsEvents> analytics, std::shared_ptr<services::IAds> ads,
    std::shared_ptr<services::IShowVideo> video,
    std::shared_ptr<liveops::IGameStatisticStorage> gameStatistics)
    : _dailyTasks(std::move(dailyTasks)),
      _round(std::move(round)),
      _restart(std::move(restart)),
      _translator(std::move(translator)),
      _room(std::move(room)),
      _sharedData(std::move(sharedData)),
      _wallet(std::move(wallet)),
      _analytics(std::move(analytics)),
      _ads(std::move(ads)),
      _video(std::move(video)),
      _gameStatistics(std::move(gameStatistics)) {}

void BattleResultsController::Initialize(std::shared_ptr<IPlayer> player) {
  _player = std::move(player);
  _isOpen = false;
}

void BattleResultsController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  OnPress(LogicUnit::RewardButtonPress, &BattleResultsController::DoubleRewardButtonPress);
  OnPress(LogicUnit::TakeDoubleRewardButtonPress,
          &BattleResultsController::TakeDoubleRewardButtonPress);
  OnPress(LogicUnit::OkButtonPress, &BattleResultsController::OkButtonPress);
  OnPress(LogicUnit::CloseButtonPress, &BattleResultsController::CloseWindow);
}

// Every button goes through this guard, so once the player has left, further presses do nothing.
// Without it a second press would report the battle's end again, by then with a reward of 0.
void BattleResultsController::OnPress(LogicUnit unit, void (BattleResultsController::*handle)()) {
  _binder->AddListenerObject(unit, this, [this, handle] {
    if (!_wasLeft) {
      (this->*handle)();
    }
  });
}

void BattleResultsController::Show() {
  _isOpen = true;
  _mapKey = _room->GetProperty(services::NetworkProperties::Room::MapKey).Or(std::string());
  _binder->InvokeEvent(LogicUnit::SetKillsText,
                       std::to_string(_player->StatisticContainer()->Kills()));
  _binder->InvokeEvent(LogicUnit::SetRewardText, std::to_string(_reward));
  // The button needs both a ready rewarded advert and a reward above 0, as doubling 0 would give
  // nothing.
  SetDoubleRewardButtonState(_ads->IsReadyRewarded() && _reward > 0);
  AddProgressToDailyTask();
  _binder->InvokeEvent(LogicUnit::Show, Headline());
  _round->GameOver();
  SendAnalyticsReward(_reward);
  OnOpen(IsWinner());
  _analytics->AnalyticsBattleFinishController().SetGameStage(liveops::EStageGameType::GameFinish);
}

// Rank 1 gives the translated TOP, a space and #1; rank 4 gives just #4.
BattleResultsData BattleResultsController::Headline() const {
  return {IsWinner(), _translator->Get(IsWinner() ? "BATTLE_RESULT_WIN" : "BATTLE_RESULT_LOSE"),
          fmt::format("{}#{}", IsWinner() ? _translator->Get("TOP") + " " : "", _rank)};
}

// Only deathmatch and survival count towards daily tasks. Each adds one match played and passes
// the final rank itself as the amount for the top-place task.
void BattleResultsController::AddProgressToDailyTask() {
  using enum liveops::EDailyTasksType;
  if (_round->CurrentGameMode() == EGameMode::Deathmatch) {
    _dailyTasks->AddProgress(PlayDeatmatch, 1);
    _dailyTasks->AddProgress(HitTheTopInDeatmatch, _rank);
  } else if (_round->CurrentGameMode() == EGameMode::Survival) {
    _dailyTasks->AddProgress(PlayBattleRoyale, 1);
    _dailyTasks->AddProgress(HitTheTopInBattleRoyale, _rank);
  }
}

// A bonus already taken overrides the argument, so a later call with true cannot bring the button
// back.
void BattleResultsController::SetDoubleRewardButtonState(bool state) {
  _binder->InvokeEvent(LogicUnit::SetRewardButtonState, state && !_wasBonusTaken);
}

void BattleResultsController::ShowDanger() {
  if (!_isOpen) {
    throw Error("Error. Show method must be called before ShowDanger for BattleResultsController.");
  }
  // Negative numbers carry their own sign, so only gains get one added: 5 shows as +5, 0 as 0 and
  // -3 as -3.
  _binder->InvokeEvent(LogicUnit::SetDangerRewardText,
                       fmt::format("{}{}", _dangerDelta > 0 ? "+" : "", _dangerDelta));
  _binder->InvokeEvent(LogicUnit::SetTotalDangerText,
                       std::to_string(_sharedData->PlayerDangerPublic));
  _binder->InvokeEvent(LogicUnit::SetDangerSectionState, true);
}

void BattleResultsController::Close() {
  _binder->InvokeEvent(LogicUnit::Hide);
  _isOpen = false;
}

void BattleResultsController::Dispose() {
  OnOpen.Clear();
  OnClose.Clear();
}

// The video comes first and the advert is the fallback; if neither is ready, the press has no
// effect.
void BattleResultsController::DoubleRewardButtonPress() {
  if (_video->IsReady()) {
    _video->Show({this, &BattleResultsController::OnVideoClosed});
  } else if (_ads->IsReadyRewarded()) {
    _ads->ShowRewarded({this, &BattleResultsController::OnAdvertClosed});
  }
}

void BattleResultsController::OnVideoClosed(bool clickDownload) {
  OfferBonus();
  _analytics->SendEventCustomVideo(kPlacement, clickDownload);
}

// Only an advert watched to the end earns the offer, but every outcome is reported.
void BattleResultsController::OnAdvertClosed(services::EShowResult result) {
  if (result == services::EShowResult::Finished) {
    OfferBonus();
    _analytics->AnalyticsBattleFinishController().SetAdsWatch();
  }
  _analytics->SendEventVideoAdsWatch(kPlacement, result);
}

// Nothing is paid yet: this opens the window with the doubled sum, and the wallet changes only in
// TakeDoubleRewardButtonPress.
void BattleResultsController::OfferBonus() {
  _binder->InvokeEvent(LogicUnit::OpenRewardWindow, std::to_string(Doubled(_reward)));
  _gameStatistics->Increment(liveops::EStatisticType::AdsWatch);
}

void BattleResultsController::TakeDoubleRewardButtonPress() {
  _binder->InvokeEvent(LogicUnit::CloseRewardWindow);
  // The flag is tested and set in one step, so repeated presses pay once. With a reward of 50, the
  // mode has already paid 50, another 50 is added here and the text changes to 100.
  if (std::exchange(_wasBonusTaken, true)) {
    return;
  }
  _wallet->AddCurrency(core::ECurrencyType::Soft, _reward);
  SendAnalyticsReward(_reward);
  SetDoubleRewardButtonState(false);
  _binder->InvokeEvent(LogicUnit::SetRewardText, std::to_string(Doubled(_reward)));
}

void BattleResultsController::OkButtonPress() {
  _restart->SetData({_mapKey, _round->CurrentGameMode()});
  CloseWindow();
}

// The report must go out before _reward is cleared, and it carries the doubled sum if the bonus
// was taken. OnClose comes last, when all of this is done.
void BattleResultsController::CloseWindow() {
  using enum liveops::EBattleFinishPlayerResult;
  _wasLeft = true;
  _binder->InvokeEvent(LogicUnit::CloseRewardWindow);
  _binder->InvokeEvent(LogicUnit::SetDangerSectionState, false);
  _analytics->SendEventBattleFinish(liveops::EBattleFinishReason::Normal, IsWinner() ? Win : Lose,
                                    _wasBonusTaken ? Doubled(_reward) : _reward, _rank);
  _reward = 0;
  OnClose();
}

void BattleResultsController::SendAnalyticsReward(int reward) {
  _analytics->SendEventSoftCurrency(liveops::ESoftCurrencyCategory::Reward, "",
                                    liveops::ESoftCurrencyScreen::BattleResults, reward);
}

}  // namespace ringfall::game
