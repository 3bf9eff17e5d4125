/*
 * Pays the reward of a daily task and starts the timer of its slot as one step. The writes of the
 * slot, the reward and the caller's extra work are gathered in a batch, and its result decides
 * what follows. On success the award window opens; on failure the changes made here are undone and
 * the caller gets false.
 */
#include "liveops/daily_tasks/award_behavior.h"

#include "core/audio/click.h"
#include "core/profile/shared_data.h"
#include "core/providers/time_provider.h"
#include "kestrel/io/preferences.h"
#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/task_slots.h"
#include "services/plugins/localization/translator.h"
#include "shop/award/item_award_window.h"

namespace ringfall::liveops {

DailyTaskAwardBehavior::DailyTaskAwardBehavior(
    std::shared_ptr<IDailyTasksProgressStorage> storage,
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<core::IWallet> wallet,
    std::shared_ptr<shop::IItemAwardWindowController> awardWindow,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<core::IKestrelTimeProvider> time, std::shared_ptr<core::IAudioController> audio)
    : _storage(std::move(storage)),
      _sharedData(std::move(sharedData)),
      _wallet(std::move(wallet)),
      _awardWindow(std::move(awardWindow)),
      _translator(std::move(translator)),
      _time(std::move(time)),
      _audio(std::move(audio)) {}

bool DailyTaskAwardBehavior::Award(const DailyTaskData& task,
                                   std::shared_ptr<DailyTaskProgressData> progress,
                                   const std::function<void()>& alongside) {
  // Opened before the first write, so that the mark on the slot and the reward are stored
  // together. Otherwise a stop between them could leave a reward paid for a task that can still be
  // claimed, or the reverse.
  kestrel::Preferences::Batch markAndReward;
  // The old time is kept because a failed write has to put it back.
  const auto takenAt = std::exchange(progress->StartTimerTime, _time->DateTime());
  _storage->SetDailyTaskProgressData(progress);
  _storage->SaveTasks();
  Pay(task.RewardType, task.RewardValue);
  if (alongside) {
    alongside();
  }
  // What did not reach the disk would be gone after a restart, so it is not shown as paid.
  if (!markAndReward.End()) {
    progress->StartTimerTime = takenAt;
    _storage->SetDailyTaskProgressData(std::move(progress));
    // The same payment with its sign turned: a reward of 50 is taken back as -50.
    Pay(task.RewardType, -task.RewardValue);
    return false;
  }
  _awardWindow->ShowCurrency(task.RewardType, _translator->Get("REWARD"),
                             std::to_string(task.RewardValue),
                             {this, &DailyTaskAwardBehavior::CloseAwardWindow});
  return true;
}

void DailyTaskAwardBehavior::Pay(core::ECurrencyType currency, int amount) {
  // This currency lives in the profile as two counters, not in the wallet. They move together, and
  // adding a negative amount also serves to take it back.
  if (currency == core::ECurrencyType::Danger) {
    _sharedData->PlayerDangerInternal += amount;
    _sharedData->PlayerDangerPublic += amount;
    _sharedData->Save();
  } else if (amount >= 0) {
    _wallet->AddCurrency(currency, amount);
  } else {
    // Spending takes a positive amount, so -50 is spent as 50.
    _wallet->SpendCurrency(currency, -amount);
  }
}

void DailyTaskAwardBehavior::CloseAwardWindow() {
  core::PlayClick(*_audio);
  _awardWindow->Close();
}

}  // namespace ringfall::liveops
