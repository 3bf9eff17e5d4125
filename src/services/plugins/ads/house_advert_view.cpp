/*
 * Draws the time left of the advert on the same object and passes clicks on the skip button to it.
 */
#include "services/plugins/ads/house_advert_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "services/plugins/ads/house_adverts.h"

namespace ringfall::services {

void HouseAdvertView::Wake() {
  SkipButton->OnClick.Add(&Object().Require<HouseAdvert>(), &HouseAdvert::Skip);
  Refresh();
}

void HouseAdvertView::Refresh() {
  const float secondsLeft = Object().Require<HouseAdvert>().SecondsLeft();
  // Rounded up, so that 0 appears only when the time is out: 4.2 seconds left read as 5, with the
  // bar at 0.84.
  CountdownText->SetText(fmt::format("{:.0f}", std::ceil(secondsLeft)));
  ProgressFill->SetFillAmount(secondsLeft / HouseAdvert::kSeconds);
}

}  // namespace ringfall::services
