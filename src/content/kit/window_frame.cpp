/*
 * Nests a modal window's parts in one another: a dimming box over the whole parent, a panel of the
 * wanted size on it, and a header and a body inside that. The box is what gets registered as
 * modal, and the rest descends from it.
 */
#include "content/kit/window_frame.h"

#include "content/kit/panels.h"
#include "kestrel/ui/ui.h"

namespace ringfall::content {
namespace {

constexpr float kHeaderHeight = 76;
constexpr float kCloseSize = 56;

}  // namespace

WindowParts AddWindow(Widget parent, std::string name, const Words& title, Vec2 size) {
  using theme::kMargin;
  const Widget root = AddBox(parent, std::move(name), theme::kDim).Blocking();
  Ui::Current().AddModal(root.Object());
  const Widget frame = AddPanel(root, "Frame").Size(size.x, size.y);
  const Widget header = AddArea(frame, "Header").At(kTop).Height(kHeaderHeight);
  AddDivider(header).At(kBottom);
  AddBox(header, "Flash", theme::kAccent).Size(72, 4).Rounded().At(kBottomLeft, {kMargin, -1});
  const Widget caption = AddTitle(header, "Title", title).FontSize(32).Aligned(ETextAlign::Left);
  // The right side also gives up the close button's 56 units, so the caption leaves it room.
  caption.Margin({kMargin, 0, kCloseSize + kMargin, 0});
  const Widget close = AddIconButton(header, "Close", "Close").Size(kCloseSize).Key(EKey::Escape);
  close.At(kMiddleRight, {-theme::kGap, 0});
  // The top margin is 76 + 16 = 92, so a frame 680 high leaves a body of 680 - 92 - 24 = 564.
  const Widget body =
      AddArea(frame, "Body").Margin({kMargin, kHeaderHeight + 16, kMargin, kMargin});
  return {root, frame, caption, close, body};
}

}  // namespace ringfall::content
