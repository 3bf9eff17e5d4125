/*
 * Builds the buttons of the kit in two families. Rectangular ones start with AddFace, which picks
 * the colours and calls MakeButton, and then get a caption or an icon. Round ones come from
 * AddDisc, which sets its own feel instead of using GiveFeel. The size is set last on the returned
 * widget, so a caller can chain another one.
 */
#include "content/kit/buttons.h"

#include "content/kit/panels.h"
#include "core/ui/custom_button.h"

namespace ringfall::content {
namespace {

constexpr float kButtonWidth = 220;
constexpr float kCaptionSize = 26;

// The style's number is the index, so the colours stand in the order of EButtonStyle: Danger is 2
// and gets kBad. A style added to the enum needs a colour at the same place here.
Color FaceColor(EButtonStyle style) {
  const Color colors[] = {theme::kAccent, theme::kButton, theme::kBad, theme::kGlass};
  return colors[static_cast<int>(style)];
}

Color InkColor(EButtonStyle style) {
  return style == EButtonStyle::Primary ? theme::kOnAccent : theme::kText;
}

void GiveFeel(Control& control) {
  control.PressedScale = 0.96f;
  control.DisabledAlpha = 0.55f;
  // White as a tint leaves the face's colour as it is, so a disabled button only fades.
  control.Colors.Disabled = Color(1);
}

Widget AddFace(Widget parent, std::string name, EButtonStyle style) {
  const Widget face = AddBox(parent, std::move(name), FaceColor(style)).Rounded(theme::kRadius);
  if (style != EButtonStyle::Glass) {
    ImageShape& shape = face.Get<Image>().Shape;
    shape.Shade =
        style == EButtonStyle::Primary ? Color(1, 0.78f, 0.4f, 1) : Color(0.78f, 0.78f, 0.8f, 1);
    shape.ShadowSize = 10;
  }
  return MakeButton(face.Bordered(WithAlpha(theme::kText, 0.18f), 1.5f));
}

Widget AddCaption(Widget button, const Words& words, EButtonStyle style) {
  return AddHeading(button, "Label", words).FontSize(kCaptionSize).Colored(InkColor(style));
}

template <class ButtonType>
Widget AddDisc(Widget parent, std::string name, std::string_view icon, float diameter) {
  const Widget disc = AddBox(parent, std::move(name), WithAlpha(theme::kGlass, 0.42f));
  AddIcon(disc, "Icon", icon).Span(Vec2(0.21f), Vec2(0.79f));
  Control& control = disc.Add<ButtonType>();
  control.PressedScale = 0.92f;
  control.DisabledAlpha = 0.4f;
  // The tint multiplies the image's colour, so dividing by that colour makes the pressed disc come
  // out as the accent. The image must have its colour by now, with no channel at zero.
  control.Colors.Pressed = WithAlpha(theme::kAccent, 0.75f) / disc.Get<Image>().GetColor();
  return disc.Rounded().Bordered(WithAlpha(theme::kText, 0.5f)).Size(diameter);
}

}  // namespace

Widget AddButton(Widget parent, std::string name, const Words& words, EButtonStyle style) {
  const Widget button = AddFace(parent, std::move(name), style);
  AddCaption(button, words, style).Margin({14, 4});
  return button.Size(kButtonWidth, theme::kControlHeight);
}

Widget AddButton(Widget parent, std::string name, std::string_view icon, const Words& words,
                 EButtonStyle style) {
  const Widget button = AddFace(parent, std::move(name), style);
  // Width comes first because At moves the anchors only of an axis that has a size, and Margin
  // comes last because At resets the position. The icon ends at 16 + 34 = 50, so the caption's
  // left margin of 56 leaves a gap of 6.
  const Widget picture = AddIcon(button, "Icon", icon).Width(34).At(kMiddleLeft).Margin({16, 6});
  // Pictures from elsewhere, such as coins, have colours of their own.
  if (icon.find('/') == icon.npos && !icon.empty()) {
    picture.Colored(InkColor(style));
  }
  AddCaption(button, words, style).Margin({56, 4, 16, 4});
  return button.Size(kButtonWidth, theme::kControlHeight);
}

Widget AddIconButton(Widget parent, std::string name, std::string_view icon, EButtonStyle style) {
  const Widget button = AddFace(parent, std::move(name), style);
  AddIcon(button, "Icon", icon).Span(Vec2(0.22f), Vec2(0.78f)).Colored(InkColor(style));
  return button.Size(theme::kControlHeight);
}

Widget AddHudButton(Widget parent, std::string name, std::string_view icon, float diameter) {
  return AddDisc<Button>(parent, std::move(name), icon, diameter);
}

Widget AddHeldButton(Widget parent, std::string name, std::string_view icon, float diameter) {
  return AddDisc<core::CustomButton>(parent, std::move(name), icon, diameter);
}

Widget MakeButton(Widget widget) {
  GiveFeel(widget.Add<Button>());
  return widget;
}

}  // namespace ringfall::content
