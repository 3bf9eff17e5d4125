/*
 * Declares the controller behind the results window, which sits between the mode, the view and the
 * services that pay, advertise and report. The mode hands in rank, reward and danger through
 * setters that only store them, and Show and ShowDanger send them on to the view. The flags below
 * then decide which button presses still count.
 */
#pragma once

#include "core/wallet/currency_storage.h"
#include "game/modes/results/battle_results.h"
#include "kestrel/support/container.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::core {
class ISharedRestartGameDataController;
class SharedData;
}  // namespace ringfall::core
namespace ringfall::liveops {
class IAnalyticsEvents;
class IDailyTasksProgressStorage;
class IGameStatisticStorage;
}  // namespace ringfall::liveops
namespace ringfall::services {
class INetworkProperties;
class IShowVideo;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::game {

class IGameRoundController;

class BattleResultsController final : public IBattleResultsController, public Listener {
 public:
  // TakeDoubleRewardButtonPress pays the reward one more time, which matches a factor of 2 only,
  // so the factor and that payment must change together.
  static constexpr int RewardBonusCoefficient = 2;

  using Inject = Needs<liveops::IDailyTasksProgressStorage, IGameRoundController,
                       core::ISharedRestartGameDataController, services::ITranslator,
                       services::INetworkProperties, core::SharedData, core::IWallet,
                       liveops::IAnalyticsEvents, services::IAds, services::IShowVideo,
                       liveops::IGameStatisticStorage>;
  // The parameters follow the order of the types in Inject.
  BattleResultsController(std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks,
                          std::shared_ptr<IGameRoundController> round,
                          std::shared_ptr<core::ISharedRestartGameDataController> restart,
                          std::shared_ptr<services::ITranslator> translator,
                          std::shared_ptr<services::INetworkProperties> room,
                          std::shared_ptr<core::SharedData> sharedData,
                          std::shared_ptr<core::IWallet> wallet,
                          std::shared_ptr<liveops::IAnalyticsEvents> analytics,
                          std::shared_ptr<services::IAds> ads,
                          std::shared_ptr<services::IShowVideo> video,
                          std::shared_ptr<liveops::IGameStatisticStorage> gameStatistics);

  bool IsOpen() const override { return _isOpen; }
  void Initialize(std::shared_ptr<IPlayer> player) override;
  void SetRank(int rank) override { _rank = rank; }
  void SetReward(int reward) override { _reward = reward; }
  void SetDoubleRewardButtonState(bool state) override;
  void SetDangerDelta(int dangerDelta) override { _dangerDelta = dangerDelta; }
  void ShowDanger() override;

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show() override;
  void Close() override;
  void Dispose() override;

 private:
  // Only first place counts as a win; rank 0, the value before SetRank, counts as a loss.
  bool IsWinner() const { return _rank == 1; }
  BattleResultsData Headline() const;
  void AddProgressToDailyTask();
  void OnPress(LogicUnit unit, void (BattleResultsController::*handle)());
  void DoubleRewardButtonPress();
  void OnVideoClosed(bool clickDownload);
  void OnAdvertClosed(services::EShowResult result);
  void OfferBonus();
  void TakeDoubleRewardButtonPress();
  void OkButtonPress();
  void CloseWindow();
  void SendAnalyticsReward(int reward);

  std::shared_ptr<liveops::IDailyTasksProgressStorage> _dailyTasks;
  std::shared_ptr<IGameRoundController> _round;
  std::shared_ptr<core::ISharedRestartGameDataController> _restart;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<services::INetworkProperties> _room;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<services::IShowVideo> _video;
  std::shared_ptr<liveops::IGameStatisticStorage> _gameStatistics;
  // Bound in BinderInitialize, so Show, Close and SetDoubleRewardButtonState must come after it.
  core::BinderRef<LogicUnit> _binder;
  std::shared_ptr<IPlayer> _player;
  // Set by Show and cleared by Close or Initialize; ShowDanger throws without it.
  bool _isOpen = false;
  // Set by CloseWindow and not cleared again, so it blocks the button handlers for good.
  bool _wasLeft = false;
  // Set at the first take; it blocks a second payment, keeps the reward button hidden and makes
  // the final report use the doubled sum.
  bool _wasBonusTaken = false;
  int _rank = 0;
  // The single reward, never the doubled one; it becomes 0 once the player leaves.
  int _reward = 0;
  // Can be negative; only ShowDanger reads it, for its text.
  int _dangerDelta = 0;
  // Read when the window opens, since the client then leaves the room.
  std::string _mapKey;
};

}  // namespace ringfall::game
