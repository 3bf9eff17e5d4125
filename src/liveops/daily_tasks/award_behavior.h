#pragma once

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

  // Locks the task's slot and saves it, then pays the reward and shows it.
  virtual void Award(const DailyTaskData& dailyTaskData,
                     std::shared_ptr<DailyTaskProgressData> dailyTaskProgressData) = 0;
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

  void Award(const DailyTaskData& dailyTaskData,
             std::shared_ptr<DailyTaskProgressData> dailyTaskProgressData) override;

 private:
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
