/*
 * Sets up daily task progress for a match. The first function binds the data provider, the
 * progress storage and the saver, and the second resolves them, so it must be called after the
 * first.
 */
#include "core/infrastructures/liveops_bindings.h"

#include "core/lifecycle/event_mediator.h"
#include "liveops/daily_tasks/data_provider.h"
#include "liveops/daily_tasks/task_slots.h"
#include "liveops/daily_tasks/tasks_saver.h"

namespace ringfall::core {

using namespace liveops;

void BindMatchLiveOps(Container& container) {
  container.Bind<IDailyTasksDataProvider, DailyTasksDataProvider>();
  container.Bind<IDailyTasksProgressStorage, DailyTasksProgressStorage>();
  container.Bind<DailyTasksSaver>();
}

void StartMatchLiveOps(Container& container) {
  container.Resolve<IDailyTasksDataProvider>()->LoadData(DailyTasksDataProvider::kTablePath);
  container.Resolve<IDailyTasksProgressStorage>()->Initialize();

  const auto mediator = container.Resolve<IKestrelEventMediator>();
  const auto saver = container.Resolve<DailyTasksSaver>();
  // The mediator keeps a separate list for each interface, so the saver is registered twice, and
  // the explicit Handle type picks the overload.
  mediator->Register(Handle<IApplicationPauseListener>(saver));
  mediator->Register(Handle<IApplicationQuitListener>(saver));
}

}  // namespace ringfall::core
