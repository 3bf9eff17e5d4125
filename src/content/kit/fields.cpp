/*
 * Assembles sliders, toggles, text fields and setting rows from boxes and labels. Except in the
 * setting row, the parts are then handed to a Slider, Toggle or TextField component on the outer
 * widget, so that is where views find the control.
 */
#include "content/kit/fields.h"

#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

constexpr float kFieldHeight = 56;
constexpr float kTrackWidth = 10;
constexpr float kKnobSize = 32;

Widget AddKnob(Widget parent, float size) {
  const Widget knob = AddBox(parent, "Knob", theme::kText).Rounded().Size(size);
  knob.Get<Image>().Shape.ShadowSize = 8;
  knob.Get<Image>().Shape.Shade = {0.84f, 0.87f, 0.94f, 1};
  return knob;
}

Widget AddTrack(Widget area, bool isVertical) {
  const Widget track = AddBox(area, "Track", theme::kWell).Rounded();
  Slider& slider = area.Add<Slider>();
  slider.IsVertical = isVertical;
  slider.DisabledAlpha = 0.5f;
  slider.Track = track;
  slider.Fill = AddBox(track, "Fill", theme::kAccent).Rounded();
  slider.Knob = AddKnob(track, kKnobSize);
  slider.SetValue(0);
  return track;
}

Widget AddSwitch(Widget parent, std::string name, const Color& color, Vec2 knobPlace) {
  const Widget pill = AddBox(parent, std::move(name), color).Rounded().Size(72, 40);
  // The pill is 40 high and the knob 32, so 4 units stay free above and below, and Margin keeps
  // the same 4 at the side where the knob rests.
  AddKnob(pill, kKnobSize).At(knobPlace).Margin(4);
  return pill.At(kMiddleRight);
}

}  // namespace

Widget AddSlider(Widget parent, std::string name) {
  const Widget area = AddArea(parent, std::move(name)).Height(kFieldHeight);
  // Half a knob, 16 units, stays free at either end so that the knob does not stick out: an area
  // 300 wide gets a track of 268.
  AddTrack(area, false).Height(kTrackWidth).Margin({kKnobSize / 2, 0});
  return area;
}

Widget AddVerticalSlider(Widget parent, std::string name) {
  const Widget area = AddArea(parent, std::move(name)).Width(kFieldHeight);
  AddTrack(area, true).Width(kTrackWidth).Margin({0, kKnobSize / 2});
  return area;
}

Widget AddToggle(Widget parent, std::string name, const Words& words) {
  const Widget area = AddArea(parent, std::move(name)).Height(kFieldHeight);
  // The right margin of 84 is the switch's 72 and a gap of 12.
  AddLabel(area, "Label", words).Aligned(ETextAlign::Left).Margin({0, 0, 84, 0});
  Toggle& toggle = area.Add<Toggle>();
  toggle.DisabledAlpha = 0.5f;
  toggle.ShownWhenOff = AddSwitch(area, "Off", theme::kWell, kMiddleLeft);
  // Both switches lie in the same place, so this one starts inactive and Off shows at first.
  toggle.ShownWhenOn = AddSwitch(area, "On", theme::kAccent, kMiddleRight).Inactive();
  return area;
}

Widget AddTextField(Widget parent, std::string name, const Words& placeholder) {
  const Widget well = AddBox(parent, std::move(name), theme::kWell).Rounded(theme::kRadius);
  TextField& field = well.Add<TextField>();
  field.DisabledAlpha = 0.5f;
  field.CaretColor = theme::kAccent;
  field.Label = AddLabel(well, "Label").Aligned(ETextAlign::Left).Margin({18, 0});
  // Typed text may contain tag characters, which are to be shown as they stand.
  field.Label->Format.Tags = false;
  field.Placeholder = AddLabel(well, "Placeholder", placeholder)
                          .Aligned(ETextAlign::Left)
                          .Colored(WithAlpha(theme::kMutedText, 0.6f))
                          .Margin({20, 0});
  return well.Bordered(theme::kHairline).Height(kFieldHeight);
}

Widget AddSettingRow(Widget parent, std::string name, std::string_view icon, const Words& words) {
  const Widget row = AddCard(parent, std::move(name)).Height(72).Row(16, {20, 0});
  AddIcon(row, "Icon", icon).Size(32).Colored(theme::kMutedText);
  // The fixed width lines up the controls of rows below one another: they begin at 20 + 32 + 16 +
  // 180 + 16 = 264.
  AddLabel(row, "Caption", words).Size(180, kFieldHeight).Wrapped().Aligned(ETextAlign::Left);
  return row;
}

}  // namespace ringfall::content
