/*
 * Declares the logic of the daily tasks window, which gives tasks out by rank, keeps a row for
 * each one and handles the row's button. A row joins three things: its own copy of the task, the
 * progress record it shares with the storage, and the view that displays it. The rows are held in
 * one vector, and the methods that update views, take rewards or skip tasks are handed a row from
 * outside rather than a position in it. The binder has to be set before anything is sent to the
 * view.
 */
#pragma once

#include "core/wallet/currency_storage.h"
#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/task_slots.h"
#include "liveops/daily_tasks/tasks_window.h"

namespace ringfall::core {
class IAudioController;
class IKestrelTimeProvider;
class IPoolWrapper;
}  // namespace ringfall::core
namespace ringfall::lobby {
class IIconsDataProvider;
}
namespace ringfall::services {
class IAds;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::liveops {

class DailyTaskView;
class IAnalyticsEvents;
class IDailyTaskAwardBehavior;
class IDailyTaskSkipMessage;

// A shown row.
struct DailyTaskUpdatable {
  // Reaching the target exactly is enough: with a Value of 5, a Progress of 5 is completed and 4
  // is not. ProgressData is dereferenced without a check, so a row must have its record before
  // this is asked.
  bool IsCompleted() const { return ProgressData->Progress >= Data.Value; }

  // Held by value, so copying a row copies the task, while the copies go on sharing one
  // ProgressData.
  DailyTaskData Data;
  // The very record that the storage holds.
  std::shared_ptr<DailyTaskProgressData> ProgressData;
  Handle<DailyTaskView> View;
};

class DailyTasksWindowController final : public IDailyTasksWindowController, public Listener {
 public:
  // How long a row stays locked after its reward was taken.
  static constexpr std::chrono::hours DailyDelayTimeSpan{24};
  static constexpr const char* DailyTaskViewName = "DailyTask";

  using Inject = Needs<IDailyTasksDataProvider, IDailyTasksProgressStorage, IDailyTaskAwardBehavior,
                       IDailyTaskSkipMessage, core::IPoolWrapper, lobby::IIconsDataProvider,
                       core::IWallet, core::IKestrelTimeProvider, IAnalyticsEvents,
                       services::ITranslator, services::IAds, core::IAudioController>;
  // The parameters come in the same order as the types in Needs, so a new dependency goes into
  // both lists at the same place.
  DailyTasksWindowController(
      std::shared_ptr<IDailyTasksDataProvider> catalogue,
      std::shared_ptr<IDailyTasksProgressStorage> storage,
      std::shared_ptr<IDailyTaskAwardBehavior> award,
      std::shared_ptr<IDailyTaskSkipMessage> skipMessage, std::shared_ptr<core::IPoolWrapper> pool,
      std::shared_ptr<lobby::IIconsDataProvider> icons, std::shared_ptr<core::IWallet> wallet,
      std::shared_ptr<core::IKestrelTimeProvider> time, std::shared_ptr<IAnalyticsEvents> analytics,
      std::shared_ptr<services::ITranslator> translator, std::shared_ptr<services::IAds> ads,
      std::shared_ptr<core::IAudioController> audio);

  // Only keeps the binder; no listener is registered here.
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Initialize() override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  using Row = DailyTaskUpdatable;

  // Giving tasks out.
  bool GiveOutTask(int rank);
  // The result may be empty, so a caller has to test it before it builds a record or a row from
  // it.
  std::optional<DailyTaskData> GetUniqueDailyTaskData(int rank) const;
  std::shared_ptr<DailyTaskProgressData> CreateDailyTaskProgressData(
      const DailyTaskData& task) const;
  void AddRow(int rank, Handle<DailyTaskView> view);
  // Takes the row by value, so `old` stays usable even after its original has been erased from the
  // vector.
  void ReplaceDailyTaskToNew(Row old);

  // Showing them.
  DailyTaskView& SpawnView(int rank);
  void UpdateDailyTaskViews();
  void UpdateDailyTaskView(const Row& row);
  void UpdateSkipTimer(const Row& row);

  // The button, in tasks_window_actions.cpp.
  void TakeReward(const Row& row);
  void AskToSkip(const Row& row);
  void SkipForPrice(const Row& row);
  void SkipForAdvert(const Row& row);
  // `alongside` comes by reference, so an implementation that runs it after returning has to keep
  // a copy.
  bool Skip(const Row& row, const std::function<void()>& alongside);
  std::vector<std::string> ShownTaskNames() const;

  std::shared_ptr<IDailyTasksDataProvider> _catalogue;
  std::shared_ptr<IDailyTasksProgressStorage> _storage;
  std::shared_ptr<IDailyTaskAwardBehavior> _award;
  std::shared_ptr<IDailyTaskSkipMessage> _skipMessage;
  std::shared_ptr<core::IPoolWrapper> _pool;
  std::shared_ptr<lobby::IIconsDataProvider> _icons;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<core::IKestrelTimeProvider> _time;
  std::shared_ptr<IAnalyticsEvents> _analytics;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<core::IAudioController> _audio;
  core::BinderRef<LogicUnit> _binder;
  // Oldest task first, which is not the order on the screen.
  std::vector<Row> _dailyTaskUpdatables;
};

}  // namespace ringfall::liveops
