/*
 * Lays out a band with the speaker's line on one side and a column of answer buttons on the other,
 * all hidden at first. Two small components adjust the alpha whenever a widget is styled: one
 * hides an answer while its text is empty, the other fades the HUD against the dialogue. Neither
 * needs a call from the view.
 */
#include "content/screens/menus/dialogue_screen.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

constexpr float kBandHeight = 264;
// One key for each answer, and the size of this array decides how many answers are made. An index
// passed to AddAnswer must stay below it.
constexpr EKey kAnswerKeys[] = {EKey::Digit1, EKey::Digit2, EKey::Digit3, EKey::Digit4};

// An answer that has not begun to appear leaves no empty button behind.
class ShownWithText final : public UiComponent {
 public:
  explicit ShownWithText(Handle<Text> text) : _text(std::move(text)) {}

  // The test counts as 0 for an empty text and 1 otherwise. Multiplying keeps whatever fade the
  // style already carries.
  void Restyle(PaintStyle& style) const override { style.Alpha *= !_text->GetText().empty(); }

 private:
  Handle<Text> _text;
};

// Fades its own widget by as much as the other group appears: at an alpha of 0.25 there, 0.75 is
// left here.
class MakesWayFor final : public UiComponent {
 public:
  explicit MakesWayFor(Handle<CanvasGroup> other) : _other(std::move(other)) {}

  void Restyle(PaintStyle& style) const override { style.Alpha *= 1 - _other->Alpha(); }

 private:
  Handle<CanvasGroup> _other;
};

lobby::DialoguesChoiceView& AddAnswer(Widget column, int index) {
  const std::string number = std::to_string(index + 1);
  const Widget button = AddButton(column, "Answer" + number, Words(), EButtonStyle::Secondary);
  button.Size(0, 52).Key(kAnswerKeys[index]);
  const Widget label =
      button.Child("Label").FontSize(23).Aligned(ETextAlign::Left).Margin({48, 2, 12, 2});
  AddHeading(button, "Number", number)
      .FontSize(23)
      .Colored(theme::kAccent)
      .Width(44)
      .At(kMiddleLeft);
  button.Add<ShownWithText>(label);

  auto& view = button.Add<lobby::DialoguesChoiceView>();
  view.ButtonChoice = button;
  view.TextTitle = label;
  return view;
}

Widget AddSpeaker(Widget speech) {
  const Widget portrait = AddBox(speech, "Portrait", theme::kButton).Rounded(theme::kRadius);
  // The 84 icon hangs from the top of a 56 frame, so the clipping cuts off its lower part.
  AddIcon(portrait.Size(56).At(kTopLeft).Clipped(theme::kRadius), "Icon", "SkinIcons/General")
      .Size(84)
      .At(kTop);
  AddTitle(speech, "Speaker", Tr("RANK_CHARACTER"))
      .FontSize(30)
      .Colored(theme::kAccent)
      .Aligned(ETextAlign::Left)
      .At(kTop)
      .Height(56)
      .Margin({70, 0, 0, 0});
  return AddLabel(speech, "Replica")
      .FontSize(26)
      .Wrapped()
      .Aligned(ETextAlign::TopLeft)
      .Margin({0, 70, 0, 0});
}

}  // namespace

lobby::DialoguesView& AddDialogueScreen(Widget hud) {
  const Widget screen = AddScreen("DialogueScreen", ECanvasOrder::Windows);
  const Widget root = AddArea(screen, "Dialogue").Blocking();
  const Widget band = AddPanel(root, "Band")
                          .Colored(WithAlpha(theme::kPanel, 1))
                          .Rounded(0)
                          .At(kBottom)
                          .Height(kBandHeight);
  AddBox(band, "Edge", theme::kAccent).At(kTop).Height(3);
  // The margins leave 232 of the band's 264, which is just what four answers of 52 with three gaps
  // of 8 take up.
  const Widget row = AddRow(band, "Talk", 40).Width(1180).Margin({0, 17, 0, 15});
  // The row lays out the outer area, so the inner one, which the view holds, is free of the row's
  // layout.
  const Widget speech = AddArea(AddArea(row, "SpeechPlace"), "Speech");
  const Widget answers = AddColumn(row, "Answers", 8).Width(470);

  auto& view = screen.Add<lobby::DialoguesView>();
  view.Group = root.Hidden();
  hud.Add<MakesWayFor>(root);
  view.DialoguesWindows = speech;
  view.TextTitle = AddSpeaker(speech);
  for (int i = 0; i < std::ssize(kAnswerKeys); ++i) {
    view.ChoicesView.push_back(AddAnswer(answers, i));
  }
  return view;
}

}  // namespace ringfall::content
