/*
 * Builds three parts for the daily tasks: the menu's panel, the message about skipping a task, and
 * the summary in a match's results. The panel holds no rows at first; it registers BuildRow with
 * the pool and gives its view the column they belong in. The summary makes its cards at once, one
 * for each rank. Some children are found again by name, so a name such as "Figures" or "Amount"
 * must be the same where it is made and where it is looked up.
 */
#include "content/screens/liveops/task_screens.h"

#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "core/pool/pools_manager.h"
#include "liveops/daily_tasks/task_view.h"
#include "liveops/daily_tasks/tasks_window_controller.h"

namespace ringfall::content {
namespace {

using namespace liveops;

constexpr float kHeaderHeight = 26;
// Three rows, for example, come to 26 + 3 * 59 + 2 * 3 = 209, which fits the 212 of
// kDailyTasksSize.
constexpr float kRowHeight = 59;
constexpr float kRowGap = 3;
constexpr float kActionWidth = 92;
const Color kPlate = WithAlpha(theme::kGlass, 0.82f);

void AddHeader(Widget place) {
  AddHeading(place, "Header", Tr("DAILY_TASKS"))
      .FontSize(theme::kSmallSize)
      .Aligned(ETextAlign::Left)
      .Outlined()
      .At(kTop)
      .Height(kHeaderHeight - 2)
      .Margin({4, 0});
}

// A bar with its figures written on it.
BarParts AddProgress(Widget parent) {
  const BarParts bar = AddBar(parent, "Progress", Rgb(0x2FA85A));
  AddLabel(bar.Track, "Figures").Bold().FontSize(14).Outlined(1);
  bar.Track.Height(18);
  return bar;
}

// The lock lies over the same row as the content and starts inactive, so a new row shows its goal
// and button. The view holds both areas and can swap them.
void AddLock(Widget row, DailyTaskView& view) {
  const Widget area = AddRow(row, "Lock", 10).Margin({12, 0, 16, 0});
  AddIcon(area, "Icon", "Check").Size(26).Colored(theme::kGood);
  AddNote(area, "Next", Tr("DAILY_TASK_NEXT")).Aligned(ETextAlign::Left);
  view.LockTimerText = AddHeading(area, "Timer").FontSize(22).Width(96).Aligned(ETextAlign::Right);
  view.LockArea = area.Inactive();
}

void AddGoal(Widget content, DailyTaskView& view) {
  // The right margin is 92 + 14 = 106. The button reaches 5 + 92 = 97 units in from that edge,
  // which leaves 9 between the two.
  const Widget goal = AddArea(content, "Goal").Margin({46, 4, kActionWidth + 14, 6});
  view.CaptionText =
      AddLabel(goal, "Caption").FontSize(17).Aligned(ETextAlign::Left).At(kTop).Height(26);
  const Widget line = AddRow(goal, "Line", 0).At(kBottom).Height(22);
  const BarParts bar = AddProgress(line);
  view.ProgressFill = bar.Fill;
  view.ProgressText = bar.Track.Child("Figures");
  view.RewardValue = AddHeading(line, "Reward")
                         .FontSize(theme::kSmallSize)
                         .Colored(theme::kAccent)
                         .Aligned(ETextAlign::Right)
                         .Width(44);
  // The area is 4 units wider than the icon at its right end. This makes the gap to the figure, as
  // the row itself has none.
  view.RewardImage =
      AddIcon(AddArea(line, "Currency").Size(26, 22), "Icon").Size(22).At(kMiddleRight);
}

void AddAction(Widget content, DailyTaskView& view) {
  const Widget button = AddButton(content, "TaskButton", "", EButtonStyle::Secondary).FontSize(18);
  // Ten less than the row's 59 leaves 5 units free above and below. The column puts the timer
  // under the label.
  button.Size(kActionWidth, kRowHeight - 10).Rounded(9).At(kMiddleRight, {-5, 0}).Column(0, 5);
  view.ActionButton = button;
  view.ActionButtonText = button.Child("Label");
  view.SkipTimer = AddLabel(button, "Timer").FontSize(16).Height(17).Inactive();
  view.SkipLook = {theme::kButton, theme::kText};
  view.TakeLook = {theme::kAccent, theme::kOnAccent};
}

void BuildRow(SceneObject& root) {
  const Widget row = Widget(root).Height(kRowHeight);
  // First in the row, so that it lies behind what follows.
  AddGlass(row, "Plate").Colored(kPlate);
  auto& view = row.Add<DailyTaskView>();
  view.IconArea = AddIcon(row, "Icon", "Tasks").Size(28).At(kMiddleLeft, {10, 0});
  const Widget content = AddArea(row, "Content");
  view.ContentArea = content;
  AddGoal(content, view);
  AddAction(content, view);
  AddLock(row, view);
}

// A card with a "Text", and at its right end a "Sum" of an "Amount" and an "Icon".
Widget AddTerm(Widget body, std::string name, const Color& color) {
  const Widget card = AddCard(body, std::move(name)).Height(72).Row(theme::kGap, {20, 0});
  AddLabel(card, "Text").Aligned(ETextAlign::Left);
  const Widget sum = AddRow(card, "Sum", 10).Width(150);
  AddTitle(sum, "Amount").Colored(color).Aligned(ETextAlign::Right);
  AddIcon(sum, "Icon").Size(42);
  return card;
}

void AddTerms(Widget body, DailyTaskSkipMessageView& view) {
  const Widget price = AddTerm(body, "Price", theme::kText);
  view.TextSkipMessage = price.Child("Text");
  view.VesselSkip = price.Child("Sum");
  // "Amount" and "Icon" are inside "Sum", so Child has to look deeper than the card's direct
  // children. Both terms use the same names, which works because each search starts at its own
  // card.
  view.TextSkipPrice = price.Child("Amount");
  view.ImageCurrencySkip = price.Child("Icon");
  const Widget reward = AddTerm(body, "Reward", theme::kAccent);
  view.TextComplitedMessage = reward.Child("Text");
  view.TextComplitedPrice = reward.Child("Amount");
  view.ImageCurrencyComplited = reward.Child("Icon");
}

DailyTasksSummaryView::Card AddSummaryCard(Widget cards) {
  const Widget card = AddGlass(cards, "Task").Colored(kPlate);
  // The 32 units at the bottom keep the text off the bar, which takes 10 of margin and 18 of
  // height, 28 together.
  const Widget caption = AddLabel(card, "Caption").FontSize(17).Wrapped().Margin({10, 6, 10, 32});
  const BarParts bar = AddProgress(card);
  bar.Track.At(kBottom).Margin(10);
  // The positive offset pushes the mark out over the card's corner.
  const Widget mark =
      AddBox(card, "Completed", theme::kGood).Rounded().Size(26).At(kTopRight, {4, 10});
  AddIcon(mark, "Icon", "Check").Colored(theme::kNight).Margin(5);
  return {card, caption, bar.Track.Child("Figures"), bar.Fill, mark};
}

}  // namespace

DailyTasksWindowView& AddDailyTasksPanel(Widget place) {
  // The pool gets as many rows as there are ranks, under a name that the window's controller
  // defines.
  core::PoolsManager::AddPool(
      std::make_shared<Template>(DailyTasksWindowController::DailyTaskViewName, BuildRow),
      DailyTasksProgressStorage::RankCount);
  AddHeader(place);
  auto& view = place.Add<DailyTasksWindowView>();
  view.Parent = AddColumn(place, "Rows", kRowGap).Margin({0, kHeaderHeight, 0, 0});
  return view;
}

DailyTaskSkipMessageView& AddDailyTaskSkipMessage() {
  const Widget screen = AddScreen("SkipTaskScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "SkipTask", "", {620, 360});
  auto& view = screen.Add<DailyTaskSkipMessageView>();
  view.Group = window.Root.Hidden();
  view.TextMessageTitle = window.Title;
  view.ButtonClose = window.Close;
  AddTerms(AddColumn(window.Body, "Terms"), view);
  const Widget buttons = AddRow(window.Body, "Buttons").At(kBottom).Height(theme::kControlHeight);
  view.ButtonCancel = AddButton(buttons, "Keep", Tr("CANCEL"), EButtonStyle::Secondary).Width(0);
  view.ButtonApply =
      AddButton(buttons, "Apply", Tr("DAILY_TASK_MSG_APPLY")).Width(0).Key(EKey::Enter);
  return view;
}

DailyTasksSummaryView& AddDailyTasksSummary(Widget place) {
  auto& view = place.Add<DailyTasksSummaryView>();
  // The view sits on the place and just this panel is switched off, so the view remains active
  // while nothing shows.
  const Widget panel = AddArea(place, "TasksSummary");
  AddHeader(panel);
  const Widget cards = AddRow(panel, "Cards", 8).Margin({0, kHeaderHeight, 0, 0});
  // Ranks count from 1 and the list from 0: the card of rank 1 is Cards[0].
  for (int rank = 1; rank <= DailyTasksProgressStorage::RankCount; ++rank) {
    view.Cards.push_back(AddSummaryCard(cards));
  }
  view.Panel = panel.Inactive();
  return view;
}

}  // namespace ringfall::content
