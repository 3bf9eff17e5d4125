/*
 * Builds the message box and the fade that lie above a scene's other screens. Each makes its own
 * canvas, wires a view and returns it in its resting state.
 */
#include "content/screens/overlays.h"

#include "content/kit/panels.h"
#include "content/kit/window_frame.h"

namespace ringfall::content {

core::MessageBoxControllerView& AddMessageBox() {
  const Widget screen = AddScreen("MessageBoxScreen", ECanvasOrder::MessageBox);
  const WindowParts window = AddWindow(screen, "MessageBox", "", {640, 340});
  const Widget buttons = AddRow(window.Body, "Buttons", 20).Gravity(kCenter);
  buttons.At(kBottom).Height(theme::kControlHeight);
  const Widget cancel = AddButton(buttons, "Cancel", "", EButtonStyle::Secondary).Width(250);
  const Widget action = AddButton(buttons, "Action").Width(250).Key(EKey::Enter);

  auto& view = screen.Add<core::MessageBoxControllerView>();
  view.MessageBox = window.Root.Inactive();
  view.CaptionText = window.Title;
  view.CloseButton = window.Close;
  // The lower margin of 84 keeps a long message clear of the buttons, which share the same body.
  view.MessageText =
      AddLabel(window.Body, "Message").FontSize(26).Wrapped().Margin({12, 0, 12, 84});
  // Enter goes to the first of the two that is shown.
  view.CancelButton = cancel.Key(EKey::Enter);
  view.CancelButtonText = cancel;
  view.ActionButton = action;
  view.ActionButtonText = action;
  return view;
}

core::ScreenFadeView& AddScreenFade(bool startsCovered) {
  const Widget cover = AddBox(AddScreen("FadeScreen", ECanvasOrder::Fade), "Fade", theme::kNight);
  // The order matters: Hidden sets the resting state, and the alpha set after it can still cover
  // the screen. Calling Hidden last would undo a covered start.
  cover.Hidden().Get<CanvasGroup>().SetAlpha(startsCovered ? 1 : 0);
  return cover.Add<core::ScreenFadeView>();
}

}  // namespace ringfall::content
