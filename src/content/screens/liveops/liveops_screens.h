#pragma once

#include "content/kit/widget.h"
#include "infrastructures/liveops_views.h"

namespace ringfall::content {

inline constexpr Vec2 kDailyTasksSize{392, 212};
inline constexpr Vec2 kOfferButtonSize{212, 60};

// The tasks panel and the offer button fill the two places, which should have the sizes above.
// Their windows get screens of their own.
void AddMenuLiveOps(core::MenuLiveOpsViews& views, Widget tasksPlace, Widget offerPlace);
// Adds to a match's results, on the side where the character stands.
void AddMatchLiveOps(core::MatchLiveOpsViews& views, Widget results);

}  // namespace ringfall::content
