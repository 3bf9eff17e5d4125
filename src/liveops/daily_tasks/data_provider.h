#pragma once

#include "core/wallet/currency_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"
#include "liveops/daily_tasks/progress_storage.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::liveops {

// One task of the catalogue.
struct DailyTaskData {
  int Id = 0;    // The same as its key in the table.
  int Rank = 0;  // The slot that it fills, from 1.
  int RewardValue = 0;
  int SkipCost = 0;
  int SkipTimeMinutes = 0;  // How long a new task cannot be skipped.
  int Value = 0;            // The amount to reach, or the worst place that still counts.
  bool Enabled = false;
  bool FullValueForDone = false;  // One event has to reach the value; events do not add up.
  core::ECurrencyType RewardType = core::ECurrencyType::Soft;
  core::ECurrencyType SkipType = core::ECurrencyType::Soft;  // `Ad` costs one rewarded advert.
  EDailyTasksType TaskType = EDailyTasksType::DealDamage;
  KESTREL_JSON(Id, Rank, RewardValue, SkipCost, SkipTimeMinutes, Value, Enabled, FullValueForDone,
               RewardType, SkipType, TaskType);
};

// The catalogue of tasks. Its lists are in the table's order, and include disabled tasks.
class IDailyTasksDataProvider {
 public:
  virtual ~IDailyTasksDataProvider() = default;

  virtual void LoadData(std::string_view jsonPath) = 0;
  virtual std::vector<DailyTaskData> GetAllDailyTasks() const = 0;
  virtual std::vector<DailyTaskData> GetDailyTasksByRank(int rank) const = 0;
  virtual std::optional<DailyTaskData> GetRandomDailyTaskByRank(int rank) const = 0;
  // Throws for an unknown id.
  virtual DailyTaskData GetDailyTaskById(int id) const = 0;
  virtual bool HasDailyTask(int id) const = 0;
};

class DailyTasksDataProvider final : public IDailyTasksDataProvider {
 public:
  static constexpr std::string_view kTablePath = "Jsons/DailyTasks";

  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit DailyTasksDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resources);

  void LoadData(std::string_view jsonPath) override;
  std::vector<DailyTaskData> GetAllDailyTasks() const override { return _tasks.Values(); }
  std::vector<DailyTaskData> GetDailyTasksByRank(int rank) const override;
  std::optional<DailyTaskData> GetRandomDailyTaskByRank(int rank) const override;
  DailyTaskData GetDailyTaskById(int id) const override;
  bool HasDailyTask(int id) const override { return _tasks.Contains(id); }

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  OrderedMap<int, DailyTaskData> _tasks;
};

// Any one of the tasks, each as likely as the others; nothing when there are none.
std::optional<DailyTaskData> PickRandomTask(const std::vector<DailyTaskData>& tasks);

}  // namespace ringfall::liveops
