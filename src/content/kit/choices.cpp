/*
 * Builds cards that show a choice through the lock of their Control. The marks over a card follow
 * that lock by themselves through WhileLocked, so a view has no need to switch them.
 */
#include "content/kit/choices.h"

#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

class WhileLocked final : public UiComponent {
 public:
  explicit WhileLocked(Handle<Control> control) : _control(std::move(control)) {}

  // The bool counts as 0 or 1: unlocked, the alpha drops to zero, and locked, it keeps the value
  // it came with.
  void Restyle(PaintStyle& style) const override { style.Alpha *= _control->IsLocked(); }

 private:
  Handle<Control> _control;
};

}  // namespace

Widget AddChoiceCard(Widget parent, std::string name) {
  return MakeChoiceCard(AddArea(parent, std::move(name)));
}

Widget MakeChoiceCard(Widget root) {
  // Colored and Rounded need the Image, so it is added first.
  root.Add<Image>().Shape.Shade = {0.88f, 0.88f, 0.9f, 1};
  // DisabledAlpha is set after MakeButton, which would overwrite it with 0.55.
  MakeButton(root.Colored(theme::kCard).Rounded(theme::kRadius)).Get<Button>().DisabledAlpha = 1;
  return root;
}

Widget AddWhileLocked(Widget parent, Handle<Control> control) {
  const Widget area = AddArea(parent, "WhileLocked").Floating();
  area.Add<WhileLocked>(std::move(control));
  return area;
}

void AddChosenMark(Widget parent, Handle<Control> control) {
  const Widget mark = AddWhileLocked(parent, std::move(control));
  AddRing(mark, "Frame", theme::kAccent, 3).Rounded(theme::kRadius);
  AddTick(mark, "Tick").At(kTopRight, {-10, -10});
}

Widget AddTick(Widget parent, std::string name) {
  const Widget disc = AddBox(parent, std::move(name), theme::kAccent).Rounded().Size(32);
  AddIcon(disc, "Icon", "Check").Margin(6).Colored(theme::kOnAccent);
  return disc;
}

}  // namespace ringfall::content
