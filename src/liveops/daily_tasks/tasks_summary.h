/*
 * Declares the logic that reports task progress beside a match's results. A call to Show makes one
 * pass over the stored slots and raises the Show event with the tasks found; nothing is cached, so
 * progress added later needs another call.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::liveops {

class IDailyTasksDataProvider;
class IDailyTasksProgressStorage;

KESTREL_ENUM(EDailyTasksSummaryLogicUnit, Show);

// Tells, beside a match's results, how far the player's open tasks have come.
class IDailyTasksSummary : public core::ILogic<EDailyTasksSummaryLogicUnit> {
 public:
  virtual void Show() = 0;
};

class DailyTasksSummary final : public IDailyTasksSummary {
 public:
  using Inject = Needs<IDailyTasksDataProvider, IDailyTasksProgressStorage, services::ITranslator>;
  DailyTasksSummary(std::shared_ptr<IDailyTasksDataProvider> catalogue,
                    std::shared_ptr<IDailyTasksProgressStorage> storage,
                    std::shared_ptr<services::ITranslator> translator);

  // Must run before Show, which sends its list through this binder.
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Show() override;

 private:
  std::shared_ptr<IDailyTasksDataProvider> _catalogue;
  std::shared_ptr<IDailyTasksProgressStorage> _storage;
  std::shared_ptr<services::ITranslator> _translator;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::liveops
