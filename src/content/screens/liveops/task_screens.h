#pragma once

#include "content/kit/widget.h"
#include "liveops/daily_tasks/skip_message_view.h"
#include "liveops/daily_tasks/tasks_summary_view.h"
#include "liveops/daily_tasks/tasks_window_view.h"

namespace ringfall::content {

// Also adds the pool of its rows.
liveops::DailyTasksWindowView& AddDailyTasksPanel(Widget place);
liveops::DailyTaskSkipMessageView& AddDailyTaskSkipMessage();
liveops::DailyTasksSummaryView& AddDailyTasksSummary(Widget place);

}  // namespace ringfall::content
