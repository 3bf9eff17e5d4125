/*
 * Wires the daily tasks and the offer into a scene, in one variant for the menus and another for a
 * match. Both share BindCommon and LoadCommon and add their own windows, summary or saver on top.
 * The order is bind, connect, start: starting resolves what binding registered, reads the tables
 * and then registers task objects with the event mediator, which must already be in the container.
 */
#include "infrastructures/liveops_bindings.h"

#include "core/lifecycle/event_mediator.h"
#include "infrastructures/play_bindings.h"
#include "liveops/build_record/player_settings.h"
#include "liveops/daily_tasks/award_behavior.h"
#include "liveops/daily_tasks/skip_message_view.h"
#include "liveops/daily_tasks/tasks_saver.h"
#include "liveops/daily_tasks/tasks_summary_view.h"
#include "liveops/daily_tasks/tasks_window_controller.h"
#include "liveops/daily_tasks/tasks_window_view.h"
#include "liveops/offerwall/offer_button_view.h"
#include "liveops/offerwall/offer_picker.h"
#include "liveops/offerwall/offer_providers.h"
#include "liveops/offerwall/offer_storage.h"
#include "liveops/offerwall/offer_window_view.h"
#include "liveops/offerwall/offerwall_controller.h"

namespace ringfall::core {
namespace {

using namespace liveops;

// These bindings serve both variants. IOfferwallInfoController is not among them because its class
// differs: the menus use the lobby one and a match the game one.
void BindCommon(Container& container) {
  container.Bind<lobby::IIconsDataProvider, lobby::IconsDataProvider>();
  container.Bind<IDailyTasksDataProvider, DailyTasksDataProvider>();
  container.Bind<IDailyTasksProgressStorage, DailyTasksProgressStorage>();

  container.Bind<IPlayerSettingsDataProvider, PlayerSettingsDataProvider>();
  container.Bind<IOfferwallExternalDataProvider, OfferwallExternalDataProvider>();
  container.Bind<IOfferwallInternalDataProvider, OfferwallInternalDataProvider>();
  container.Bind<IOfferwallStorage, OfferwallStorage>();
  container.Bind<OfferPicker>();
  container.Bind<IOfferwallWindowController, OfferwallWindowController>();
  container.Bind<IOfferwallController, OfferwallController>();
}

// Each storage is initialized after the sources of its own feature: task progress after the task
// table, and the offer storage after the external data, the internal table and the player
// settings. Keep that order when adding a source, so that a storage does not start before its data
// is there.
void LoadCommon(Container& container) {
  container.Resolve<IDailyTasksDataProvider>()->LoadData(DailyTasksDataProvider::kTablePath);
  container.Resolve<IDailyTasksProgressStorage>()->Initialize();

  container.Resolve<IOfferwallExternalDataProvider>()->LoadData();
  container.Resolve<IOfferwallInternalDataProvider>()->LoadData(
      OfferwallInternalDataProvider::kTablePath);
  container.Resolve<IPlayerSettingsDataProvider>()->Load();
  container.Resolve<IOfferwallStorage>()->Initialize();
}

}  // namespace

void BindMenuLiveOps(Container& container) {
  BindCommon(container);
  container.Bind<IDailyTaskAwardBehavior, DailyTaskAwardBehavior>();
  container.Bind<IDailyTaskSkipMessage, DailyTaskSkipMessageController>();
  container.Bind<IDailyTasksWindowController, DailyTasksWindowController>();
  container.Bind<IOfferwallInfoController, OfferwallInfoControllerLobby>();
}

void ConnectMenuLiveOps(Container& container, const MenuLiveOpsViews& views) {
  Connect<IDailyTaskSkipMessage>(container, views.DailyTaskSkipMessageView);
  Connect<IDailyTasksWindowController>(container, views.DailyTasksWindowView);
  Connect<IOfferwallInfoController>(container, views.OfferwallInfoView);
  Connect<IOfferwallWindowController>(container, views.OfferwallWindowView);
}

// LoadCommon goes first so that the offer controller and the tasks window initialize with their
// data loaded. The tasks window is registered last, so the mediator does not call it before
// Initialize has run.
void StartMenuLiveOps(Container& container) {
  LoadCommon(container);
  container.Resolve<IOfferwallController>()->Initialize();
  const auto tasks = container.Resolve<IDailyTasksWindowController>();
  tasks->Initialize();
  container.Resolve<IKestrelEventMediator>()->Register(tasks);
}

void DisposeMenuLiveOps(Container& container) {
  container.Resolve<IDailyTaskSkipMessage>()->Dispose();
  container.Resolve<IDailyTasksWindowController>()->Dispose();
  container.Resolve<IOfferwallExternalDataProvider>()->Dispose();
  container.Resolve<IOfferwallInfoController>()->Dispose();
  container.Resolve<IOfferwallWindowController>()->Dispose();
  container.Resolve<IPlayerSettingsDataProvider>()->Dispose();
}

void BindMatchLiveOps(Container& container) {
  BindCommon(container);
  container.Bind<DailyTasksSaver>();
  container.Bind<IDailyTasksSummary, DailyTasksSummary>();
  container.Bind<IOfferwallInfoController, OfferwallInfoControllerGame>();
}

void ConnectMatchLiveOps(Container& container, const MatchLiveOpsViews& views) {
  Connect<IDailyTasksSummary>(container, views.DailyTasksSummaryView);
  Connect<IOfferwallWindowController>(container, views.OfferwallWindowView);
  Connect<IOfferwallInfoController>(container, views.OfferwallInfoGameView);
}

// Unlike the menu variant, this does not initialize IOfferwallController, though BindCommon has
// bound it.
void StartMatchLiveOps(Container& container) {
  LoadCommon(container);
  const auto mediator = container.Resolve<IKestrelEventMediator>();
  const auto saver = container.Resolve<DailyTasksSaver>();
  // The saver listens to pause and to quit through two separate interfaces, so it is registered
  // once under each; without one of these lines it would miss that event.
  mediator->Register(Handle<IApplicationPauseListener>(saver));
  mediator->Register(Handle<IApplicationQuitListener>(saver));
}

}  // namespace ringfall::core
