/*
 * Builds the match clock as a rounded glass plate, with an icon at its left and two texts beside
 * it that go to the GameTimeView on the plate itself.
 */
#include "content/screens/room_time.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"

namespace ringfall::content {

game::GameTimeView& AddRoomTime(Widget place) {
  const Widget plate = AddGlass(place, "Clock").Rounded();
  AddIcon(plate, "Icon", "Timer").At(kMiddleLeft, {14, 0}).Size(24).Colored(theme::kMutedText);
  // The left margin ends where the icon does: 14 + 24 = 38.
  const Widget digits = AddArea(plate, "Digits").Margin({38, 0, 10, 0});

  auto& view = plate.Add<game::GameTimeView>();
  view.TimerText = AddHeading(digits, "Time", "-:--");
  view.TimerTextAnim = AddHeading(digits, "Flash");
  view.ColorAnim = theme::kBad;
  return view;
}

}  // namespace ringfall::content
