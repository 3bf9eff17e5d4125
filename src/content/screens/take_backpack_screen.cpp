/*
 * Builds the window that lists a backpack's items, and the pool its rows come from. The window has
 * the size of the list alone; the glass frame with the buttons is a child that reaches out beyond
 * it. The view sits on the screen and is handed the window, the viewport, the content and two of
 * the three buttons. BuildRow makes one row when the pool needs it, with texts and icon still to
 * be filled in.
 */
#include "content/screens/take_backpack_screen.h"

#include "content/kit/buttons.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "core/pool/pools_manager.h"
#include "game/loot/take_window/item_view.h"
#include "game/loot/take_window/take_backpack_window_view.h"

namespace ringfall::content {
namespace {

using namespace game;

constexpr float kListWidth = 320;
constexpr float kRowHeight = 60;
constexpr float kButtonSize = 56;
constexpr float kPadding = 10;
// 56 + 2 * 10 = 76: a button with padding above and below.
constexpr float kHeaderHeight = kButtonSize + 2 * kPadding;
// From the upper right corner: clear of the radar, the counters and the buttons of a fight.
constexpr Vec2 kListPlace{-236, -74 - kHeaderHeight};
constexpr int kPooledRows = 6;

// The view goes on the row's root, and the card inside it is what gets tapped.
void BuildRow(SceneObject& root) {
  const Widget row = Widget(root).Height(kRowHeight);
  const Widget card = MakeButton(AddCard(row, "Select"));
  auto& view = row.Add<TakeBackpackItemView>();
  view.SelectItemButton = card;
  view.Icon = AddIcon(card, "Icon").Size(104, 52).At(kMiddleLeft, {6, 0});
  // The words start 8 after the icon: 6 + 104 + 8 = 118.
  const Widget words = AddArea(card, "Words").Margin({118, 5, 10, 5});
  view.NameText = AddLabel(words, "Name").FontSize(21).Bold().Aligned(ETextAlign::Left);
  // NameText holds the text component, so its object is wrapped in a Widget again to be placed.
  Widget(view.NameText->Object()).At(kTop).Height(28);
  const Widget line = AddRow(words, "Line", 4).At(kBottom).Height(24);
  view.QuantityText = AddNote(line, "Quantity").FontSize(16).Aligned(ETextAlign::Left).Weight(2);
  view.QuantityValueText = AddLabel(line, "Value").FontSize(19).Bold().Aligned(ETextAlign::Right);
}

// The name must be the controller's kRowTemplate, since rows are looked up in the pools by name.
void AddRowPool() {
  const auto row = std::make_shared<Template>(TakeBackpackWindowController::kRowTemplate, BuildRow);
  core::PoolsManager::AddPool(row, kPooledRows).debugMessages = false;
}

}  // namespace

TakeBackpackParts AddTakeBackpackWindow() {
  const Widget screen = AddScreen("TakeBackpackScreen", ECanvasOrder::Panels);
  const Widget window = AddArea(screen, "TakeBackpackWindow").Size(kListWidth, kRowHeight);
  // The window starts inactive. The offset includes the header's 76, because the header stands
  // above the window: the frame's upper edge comes to -150 + 76 = -74.
  window.At(kTopRight, kListPlace).Inactive();
  const Widget frame = AddGlass(window, "Frame").Rounded(theme::kPanelRadius).Blocking();
  // Negative margins push the frame out past the window on the left, top and bottom. Around the
  // first size of 320 by 60 it measures 330 by 146, and it follows when the window is resized.
  frame.Margin({-kPadding, -kHeaderHeight, 0, -kPadding});

  auto& view = screen.Add<TakeBackpackWindowView>();
  const Widget buttons = AddRow(frame, "Buttons", 8).At(kTop).Height(kButtonSize).Margin(kPadding);
  const Widget take = AddButton(buttons, "Take", Tr("BACKPACK_TAKE")).Size(0).Key(EKey::F);
  AddKeyHint(take, "F");
  // Not given to the view but returned, so the caller can connect it to the inventory.
  const Widget inventory = AddIconButton(buttons, "Inventory", "Inventory").Size(kButtonSize);
  view.TakeButton = take;
  view.CloseButton = AddIconButton(buttons, "Close", "Close").Size(kButtonSize).Key(EKey::Escape);

  // The pitch is the step from row to row in row heights, so the gap is what exceeds one. A pitch
  // of 1.1, for example, would give a gap of 6.
  const ListParts list =
      AddList(window, "Items", kRowHeight * (TakeBackpackWindowView::kRowPitch - 1));
  view.Window = window;
  // The viewport begins at the window's own size, one row high.
  view.Viewport = list.View.Size(kListWidth, kRowHeight);
  view.Content = list.Content;
  // Holds nothing; it gives the view an object with a row's height to refer to.
  view.ReferenceRow = AddArea(window, "ReferenceRow").Height(kRowHeight).Inactive();
  AddRowPool();
  return {view, frame, inventory};
}

}  // namespace ringfall::content
