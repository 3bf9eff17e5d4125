#pragma once

#include "kestrel/support/handle.h"

namespace ringfall::liveops {
class DailyTaskSkipMessageView;
class DailyTasksSummaryView;
class DailyTasksWindowView;
class OfferwallInfoGameView;
class OfferwallInfoLobbyView;
class OfferwallWindowView;
}  // namespace ringfall::liveops

namespace ringfall::core {

// The views of the daily tasks and the offer, in the hub and in the menu.
struct MenuLiveOpsViews {
  Handle<liveops::DailyTasksWindowView> DailyTasksWindowView;
  Handle<liveops::DailyTaskSkipMessageView> DailyTaskSkipMessageView;
  Handle<liveops::OfferwallInfoLobbyView> OfferwallInfoView;
  Handle<liveops::OfferwallWindowView> OfferwallWindowView;
};

// And in a match.
struct MatchLiveOpsViews {
  Handle<liveops::DailyTasksSummaryView> DailyTasksSummaryView;
  Handle<liveops::OfferwallInfoGameView> OfferwallInfoGameView;
  Handle<liveops::OfferwallWindowView> OfferwallWindowView;
};

}  // namespace ringfall::core
