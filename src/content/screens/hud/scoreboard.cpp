/*
 * Builds the window with the players table, which starts switched off. Its parts are made as
 * widgets, then handed to views that sit on the screen itself, outside the part that is switched
 * off. Three pages share the window's body, each tied to a tab of one strip. No table rows are
 * placed here: their template goes to a pool, and the table view gets the empty list they belong
 * in.
 */
#include "content/screens/hud/scoreboard.h"

#include "content/kit/fields.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "content/screens/bot_panel.h"
#include "core/pool/pools_manager.h"
#include "game/hud/switchboard/hud_controller_view.h"
#include "kestrel/scene/template.h"
#include "services/network/traffic_statistic_view.h"

namespace ringfall::content {
namespace {

using namespace game;

// Sixteen rows, a full Deathmatch, fit without scrolling.
constexpr float kRowHeight = 30;
// Sixteen rows take 16 * 30 + 15 * 3 = 525 units, so a change to either figure, or to the window's
// 676, needs that sum checked again.
constexpr float kCellGap = 3;
// Header and rows both use this width, which keeps each title above its numbers.
constexpr float kNumberWidth = 120;
constexpr Edges kNameMargin{14, 0};

// A width of 0 marks the name column, whose text starts at the left; the cells for numbers are
// centred.
PlayersTableRowView::Cell AddCell(Widget row, const char* name, float width) {
  const Widget cell = AddBox(row, name, theme::kText).Rounded(6).Width(width);
  // Tones the row's colour down until white letters can be read on it.
  cell.Get<Image>().SetTint({1, 1, 1.2f, 0.36f});
  const Widget label = AddLabel(cell, "Label").FontSize(19).Bold().Margin(kNameMargin);
  return {label.Aligned(width > 0 ? ETextAlign::Center : ETextAlign::Left), cell};
}

void BuildRow(Widget row) {
  auto& view = row.Height(kRowHeight).Row(kCellGap).Add<PlayersTableRowView>();
  view.PlayerName = AddCell(row, "Name", 0);
  view.PlayerKills = AddCell(row, "Kills", kNumberWidth);
  view.PlayerDeaths = AddCell(row, "Deaths", kNumberWidth);
  view.PlayerAssists = AddCell(row, "Assists", kNumberWidth);
}

void AddTable(PlayersTableControllerView& view, Widget page) {
  const Widget header = AddRow(page.Column(4), "Header", kCellGap).Height(26);
  view.NumberOfPlayersText =
      AddNote(AddArea(header, "Count"), "Label").Aligned(ETextAlign::Left).Margin(kNameMargin);
  // The order has to match the cells that BuildRow adds after the name.
  for (const char* key : {"TABLE_KILLS", "TABLE_DEATHS", "TABLE_ASSISTS"}) {
    AddNote(header, "Column", Tr(key)).Bold().Width(kNumberWidth);
  }
  view.PlayersTableContent = AddList(page, "Rows", kCellGap).Content;
}

void AddTraffic(Widget page) {
  using View = services::RelayTrafficStatisticView;
  auto& view = page.Column().Add<View>();
  view.StatOnToogle = AddToggle(page, "CountTraffic", Tr("COUNT_TRAFFIC"));
  // The order of this list is the order of the lines on the page.
  for (const auto line :
       {&View::IncomingTotalPacketBytes, &View::IncomingTotalPacketCount,
        &View::OutgoingTotalPacketBytes, &View::OutgoingTotalPacketCount,
        &View::GameLevelTotalIncomingMessageCount, &View::GameLevelTotalOutgoingMessageCount}) {
    view.*line = AddLabel(page, "Line").Aligned(ETextAlign::Left).Height(44);
  }
}

}  // namespace

Scoreboard AddScoreboard(const Hud& hud) {
  core::PoolsManager::AddPool(
      std::make_shared<Template>(PlayersTableController::kRowTemplate, BuildRow), 16)
      .debugMessages = false;
  const Widget screen = AddScreen("ScoreboardScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "PlayersTable", Tr("TABLE_TITLE"), {840, 676});
  const Widget background = MakeButton(AddArea(window.Root, "Background")).Key(EKey::Tab);
  // As the first sibling it lies behind the frame and catches the clicks beside it.
  background.Object().SetSiblingIndex(0);

  auto& table = screen.Add<PlayersTableControllerView>();
  table.PlayersTable = window.Root.Inactive();
  table.ClosePlayersTableButton = window.Close;
  table.CloseTableBackgroundButton = background;
  table.OpenPlayersTableButton =
      AddIconButton(hud.Place("PlayersTableButton"), "OpenTable", "Players", EButtonStyle::Glass)
          .Size(0);

  const Widget strip = AddTabs(window.Frame, "Tabs").Size(440, 52).At(kTopRight, {-84, -12});
  hud.Switchboard.Elements[EHudControllerElement::PlayersTableServiceButtons] = strip;
  auto& tabs = screen.Add<TabMenuControllerView>();
  // The page, its tab and its entry in TabInfos are made together, so the order of the calls below
  // is the order of the tabs.
  const auto addPage = [&](EGameTabType type, const char* key) {
    const Widget page = AddArea(window.Body, EnumName(type) + "Page");
    tabs.TabInfos.push_back({strip.Get<TabBar>().AddTab(EnumName(type), Tr(key)), type, page});
    return page;
  };
  AddTable(table, addPage(EGameTabType::PlayersTableTab, "TAB_PLAYERS"));
  // The pages overlap, so those after the first start inactive.
  auto& bots = AddBotPanel(addPage(EGameTabType::BotManagerUiTab, "TAB_BOTS").Inactive());
  AddTraffic(addPage(EGameTabType::NetworkStatsTab, "TAB_NETWORK").Inactive());
  return {table, tabs, bots};
}

}  // namespace ringfall::content
