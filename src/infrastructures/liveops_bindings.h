#pragma once

#include "infrastructures/liveops_views.h"
#include "kestrel/support/container.h"

// The daily tasks and the offer, with their tables. They need the scene's sounds, wallet and
// statistics, and are started once those two are loaded.
namespace ringfall::core {

// The hub and the menu give tasks out and look for an offer. They also need pools and the reward
// popup. Starting registers the tasks' timers with the scene's mediator.
void BindMenuLiveOps(Container& container);
void ConnectMenuLiveOps(Container& container, const MenuLiveOpsViews& views);
void StartMenuLiveOps(Container& container);
void DisposeMenuLiveOps(Container& container);

// A match counts task progress and keeps it. It never looks for an offer.
void BindMatchLiveOps(Container& container);
void ConnectMatchLiveOps(Container& container, const MatchLiveOpsViews& views);
void StartMatchLiveOps(Container& container);

}  // namespace ringfall::core
