/*
 * Joins the daily tasks and the offers to one set of views for the menu and another for a match's
 * results. Each function fills the fields of the struct it is given, and leaves the building to
 * the task and offer screens.
 */
#include "content/screens/liveops/liveops_screens.h"

#include "content/screens/liveops/offer_screens.h"
#include "content/screens/liveops/task_screens.h"

namespace ringfall::content {

void AddMenuLiveOps(core::MenuLiveOpsViews& views, Widget tasksPlace, Widget offerPlace) {
  views.DailyTasksWindowView = AddDailyTasksPanel(tasksPlace);
  views.DailyTaskSkipMessageView = AddDailyTaskSkipMessage();
  views.OfferwallInfoView = AddMenuOfferButton(offerPlace);
  views.OfferwallWindowView = AddOfferWindow(ECanvasOrder::Windows);
}

void AddMatchLiveOps(core::MatchLiveOpsViews& views, Widget results) {
  // The left 47 percent of the results, at their full height.
  const Widget side = AddArea(results, "LiveOps").Span({0, 0}, {0.47f, 1});
  views.DailyTasksSummaryView =
      AddDailyTasksSummary(AddArea(side, "TasksPlace").At(kTop).Height(112).Margin({20, 14, 0, 0}));
  views.OfferwallInfoGameView =
      AddMatchOfferButton(AddArea(side, "OfferPlace")
                              .Size(kOfferButtonSize.x, kOfferButtonSize.y)
                              .At(kBottomLeft, {20, 20}));
  views.OfferwallWindowView = AddOfferWindow(ECanvasOrder::ResultsPopups);
}

}  // namespace ringfall::content
