/*
 * Edits one line of text from the frame's keys and draws the caret or the selection over its
 * label. Typing goes through SetText like any other change, so the limit, the label and the report
 * are handled in one place.
 */
#include "kestrel/ui/text_field.h"

#include "kestrel/input/input.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/text.h"
#include "kestrel/ui/paint/shape_painter.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.35f;

}  // namespace

void TextField::SetText(std::string_view text) {
  // The limit applies before the comparison, so typing at the end of a full field changes and
  // reports nothing.
  const std::string limited = FirstCharacters(text, CharacterLimit);
  if (limited != _text) {
    _text = limited;
    ShowText();
    OnValueChanged(limited);
  }
}

void TextField::Focus() {
  if (!IsFocused() && IsInteractable()) {
    _isAllSelected = true;
    Ui::Current().SetFocus(this);
  }
}

bool TextField::IsFocused() const {
  return Ui::Current().Focused() == this;
}

void TextField::Edit(const Input& input) {
  if (input.WentDown(EKey::Right) || input.WentDown(EKey::End)) {
    _isAllSelected = false;
  }
  const bool isErasing = input.WasTyped(EKey::Backspace);
  if (isErasing || input.WasTyped(EKey::Delete) || !input.TypedText().empty()) {
    // Typed text follows what is kept. With "abc", Backspace keeps 2 characters, or 0 when all is
    // selected; the check for 0 keeps the unsigned count from wrapping round.
    const size_t count = std::exchange(_isAllSelected, false) ? 0 : CountCharacters(_text);
    SetText(FirstCharacters(_text, isErasing && count > 0 ? count - 1 : count) + input.TypedText());
  }
  if (input.WentDown(EKey::Enter) || input.WentDown(EKey::Escape)) {
    Ui::Current().SetFocus(nullptr);
  }
}

void TextField::FinishEditing() {
  OnEndEdit(std::string(_text));
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
  // On a field that has the focus this is all a tap does; otherwise Focus selects everything
  // again.
  _isAllSelected = false;
  Focus();
}

void TextField::Paint(ShapePainter& painter, const PaintStyle& style) {
  if (!IsFocused()) {
    return;
  }
  const Vec2 offset = Label->Transform().PivotOffset();
  Rect mark = Label->LetterBounds().Shrunk({-kCaretWidth, -2 * kCaretWidth}).Moved(offset);
  if (_isAllSelected && !_text.empty()) {
    painter.Fill(mark, kCaretWidth, {WithAlpha(CaretColor, kSelectionAlpha) * style.Tint});
  } else if (Repeat(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2) {
    mark.Min.x = mark.Max.x - kCaretWidth;
    painter.Quad(mark, {CaretColor});
  }
}

void TextField::ShowText() {
  if (Label) {
    Label->SetText(_text);
  }
  if (Placeholder) {
    Placeholder->SetActive(_text.empty());
  }
}

}  // namespace kestrel
