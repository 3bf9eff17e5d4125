/*
 * Turns Words into text widgets and limits some widgets to one kind of device. The label functions
 * pass their own TextFormat to AddText, which sets a plain text once but gives a key a
 * TranslatedText component that looks it up again when the language changes. ShownOnDevice works
 * through alpha, so a widget stays active where it is not seen.
 */
#include "content/kit/labels.h"

#include "content/kit/panels.h"
#include "kestrel/input/input.h"
#include "kestrel/support/text.h"
#include "services/plugins/localization/lexicon.h"

namespace ringfall::content {
namespace {

// Keeps its object's text in the player's language.
class TranslatedText final : public Component {
 public:
  explicit TranslatedText(std::string key) : _key(std::move(key)) {}

  // The event reports later changes, so the first translation is done here at once. The object
  // must have its Text by then.
  void Wake() override {
    services::Lexicon::Current().OnLanguageSet.Add(this, &TranslatedText::Translate);
    Translate();
  }

 private:
  void Translate() {
    Object().Require<Text>().SetText(services::Lexicon::Current().Translate(_key));
  }

  std::string _key;
};

class ShownOnDevice final : public UiComponent {
 public:
  explicit ShownOnDevice(bool isDesktop) : _isDesktop(isDesktop) {}

  void Restyle(PaintStyle& style) const override {
    style.Alpha *= Input::Current().IsDesktop() == _isDesktop;
  }

 private:
  bool _isDesktop;
};

Widget AddText(Widget parent, std::string name, const Words& words, const TextFormat& format) {
  const Widget label = AddArea(parent, std::move(name));
  Text& text = label.Add<Text>();
  text.Format = format;
  if (words.IsKey) {
    // Text set on this label by other code lasts until the next language change, when the
    // translation replaces it.
    label.Add<TranslatedText>(words.Value);
  } else {
    text.SetText(words.Value);
  }
  return label;
}

}  // namespace

Words Tr(std::string key) {
  Words words(std::move(key));
  words.IsKey = true;
  return words;
}

Widget AddTitle(Widget parent, std::string name, const Words& words) {
  return AddText(parent, std::move(name), words,
                 {.Size = theme::kTitleSize, .Weight = EFontWeight::Title, .Tracking = 0.01f});
}

Widget AddHeading(Widget parent, std::string name, const Words& words) {
  return AddText(parent, std::move(name), words,
                 {.Size = theme::kHeadingSize, .Weight = EFontWeight::Bold, .Tracking = 0.02f});
}

Widget AddLabel(Widget parent, std::string name, const Words& words) {
  return AddText(parent, std::move(name), words, {.Size = theme::kBodySize});
}

Widget AddNote(Widget parent, std::string name, const Words& words) {
  return AddText(parent, std::move(name), words, {.Size = theme::kSmallSize})
      .Colored(theme::kMutedText);
}

Widget AddKeyHint(Widget parent, const Words& keyName) {
  // A plain name is counted: "Esc" gives 14 + 8.5 * 3 = 39.5. A key's own length says nothing
  // about its translation, so it gets a fixed 56.
  const float width = keyName.IsKey ? 56 : 14 + 8.5f * CountCharacters(keyName.Value);
  const Widget cap = AddBox(parent, "KeyHint", WithAlpha(theme::kText, 0.9f)).Rounded(5);
  AddLabel(cap, "Key", keyName).Bold().FontSize(15).Colored(theme::kNight).Margin({3, 0});
  // Size comes before At, which leaves stretched axes where they are. The cap hangs 9 units below
  // the parent's lower edge, and Floating keeps it out of the parent's layout.
  return ForDesktopOnly(cap.Size(width, 21).At(kBottom, {0, -9}).Floating());
}

Widget ForDesktopOnly(Widget widget) {
  widget.Add<ShownOnDevice>(true);
  return widget;
}

Widget ForTouchOnly(Widget widget) {
  widget.Add<ShownOnDevice>(false);
  return widget;
}

}  // namespace ringfall::content
