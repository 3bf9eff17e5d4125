#pragma once

#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"

namespace kestrel {

class Input;

// One line that the player types. Taking the focus selects it all, so typing replaces it; a second
// tap or the Right or End key goes on from its end instead.
class TextField final : public Control {
 public:
  const std::string& GetText() const { return _text; }
  // Reports a change just as typing does.
  void SetText(std::string_view text);

  void Focus();
  bool IsFocused() const;

  // Called by the interface while the field has the focus, and when it loses it.
  void Edit(const Input& input);
  void FinishEditing();

  void Wake() override { ShowText(); }
  void OnPointerClick(const PointerEvent& event) override;
  void Paint(ShapePainter& painter, const PaintStyle& style) override;

  Event<const std::string&> OnValueChanged;
  // After Enter, Escape or a touch elsewhere.
  Event<const std::string&> OnEndEdit;
  size_t CharacterLimit = 64;
  Color CaretColor{1};
  // A child that shows the text, and an optional one that is active while there is none.
  Handle<Text> Label;
  Handle<SceneObject> Placeholder;

 private:
  void ShowText();

  std::string _text;
  bool _isAllSelected = false;
};

}  // namespace kestrel
