#pragma once

#include "content/kit/widget.h"
#include "liveops/offerwall/offer_button_view.h"
#include "liveops/offerwall/offer_window_view.h"

namespace ringfall::content {

// Both buttons fill their place, and start hidden.
liveops::OfferwallInfoLobbyView& AddMenuOfferButton(Widget place);
liveops::OfferwallInfoGameView& AddMatchOfferButton(Widget place);
liveops::OfferwallWindowView& AddOfferWindow(ECanvasOrder order);

}  // namespace ringfall::content
