#pragma once

#include <functional>

#include "core/wallet/currency_storage.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::core {
class IAudioController;
class IKestrelTimeProvider;
class SharedData;
}  // namespace ringfall::core
namespace ringfall::services {
class ITranslator;
}
namespace ringfall::shop {
class IItemAwardWindowController;
}

namespace ringfall::liveops {

struct DailyTaskData;

class IDailyTaskAwardBehavior {
 public:
  virtual ~IDailyTaskAwardBehavior() = default;

  // Locks the task's slot and saves it, pays the reward, and runs `alongside` (may be empty), whose
  // writes are stored together with those; then shows the reward. False when that could not be
  // stored: the slot and the reward are then taken back and nothing is shown, and what `alongside`
  // changed is the caller's to put back.
  virtual bool Award(const DailyTaskData& dailyTaskData,
                     std::shared_ptr<DailyTaskProgressData> dailyTaskProgressData,
                     const std::function<void()>& alongside) = 0;
};

class DailyTaskAwardBehavior final : public IDailyTaskAwardBehavior, public Listener {
 public:
  using Inject = Needs<IDailyTasksProgressStorage, core::SharedData, core::IWallet,
                       shop::IItemAwardWindowController, services::ITranslator,
                       core::IKestrelTimeProvider, core::IAudioController>;
  DailyTaskAwardBehavior(std::shared_ptr<IDailyTasksProgressStorage> storage,
                         std::shared_ptr<core::SharedData> sharedData,
                         std::shared_ptr<core::IWallet> wallet,
                         std::shared_ptr<shop::IItemAwardWindowController> awardWindow,
                         std::shared_ptr<services::ITranslator> translator,
                         std::shared_ptr<core::IKestrelTimeProvider> time,
                         std::shared_ptr<core::IAudioController> audio);

  bool Award(const DailyTaskData& dailyTaskData,
             std::shared_ptr<DailyTaskProgressData> dailyTaskProgressData,
             const std::function<void()>& alongside) override;

 private:
  // A negative amount takes back what was paid.
  void Pay(core::ECurrencyType currency, int amount);
  void CloseAwardWindow();

  std::shared_ptr<IDailyTasksProgressStorage> _storage;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<shop::IItemAwardWindowController> _awardWindow;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::IKestrelTimeProvider> _time;
  std::shared_ptr<core::IAudioController> _audio;
};

}  // namespace ringfall::liveops
