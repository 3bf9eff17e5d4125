/*
 * Shows the leagues in two forms that share one view type: an open strip of small badges, and a
 * hidden window of large cards. For each league a builder makes the card first, then MakeLeagueRow
 * adds the button, outline and mark that both forms have in common. The rating, reward button and
 * danger controls are shared in the same way.
 */
#include "content/screens/menus/rank_screens.h"

#include "content/kit/panels.h"
#include "content/kit/window_frame.h"

namespace ringfall::content {
namespace {

using lobby::ELeagueType;
using lobby::RankWindowView;

// Leaves out the value that stands for having no league. The rest keep the order of the enum,
// which is also their order on screen.
std::vector<ELeagueType> ShownLeagues() {
  auto leagues = EnumValues<ELeagueType>();
  std::erase(leagues, ELeagueType::NoLeagueYet);
  return leagues;
}

// The card needs its "Range" label by now.
lobby::RankWindowElement& MakeLeagueRow(Widget card, ELeagueType league, float markSize) {
  auto& row = card.Add<lobby::RankWindowElement>();
  row.LeagueType = league;
  row.ValuesText = card.Child("Range");
  row.Button = card.Add<Button>();
  // White in every state means the button never tints the card. A disabled card shows only by its
  // lower alpha.
  row.Button->Colors = ControlColors::All(Color(1));
  row.Button->DisabledAlpha = 0.45f;
  row.Outline = AddHighlight(card);
  row.IconImage = AddIcon(card, "Mark", "Star")
                      .Size(markSize)
                      .Colored(theme::kAccent)
                      .At(kTopRight, Vec2(-markSize / 2.5f))
                      .Floating();
  return row;
}

// The name of the enum value is also the name of the icon, so renaming a league means renaming its
// picture.
Widget AddBadge(Widget strip, ELeagueType league) {
  const Widget card = AddBox(strip, EnumName(league), theme::kHairline).Rounded(9);
  AddIcon(card, "Icon", "LeagueIcons/" + EnumName(league)).Size(42).At(kTop, {0, -3});
  AddLabel(card, "Range").Bold().FontSize(14).At(kBottom).Height(20).Margin({4, 2});
  return card;
}

Widget AddLeagueCard(Widget row, ELeagueType league) {
  // The padding, the three parts and two gaps of 4 come to 30 + 130 + 44 + 28 + 16 + 8 = 256,
  // which fits the row's height of 264. The name also completes the translation key.
  const Widget card = AddCard(row, EnumName(league)).Column(4, {8, 30, 8, 16});
  AddIcon(card, "Icon", "LeagueIcons/" + EnumName(league)).Height(130);
  AddHeading(card, "Name", Tr("LEAGUE_" + EnumName(league))).FontSize(25).Height(44);
  AddNote(card, "Range").FontSize(21).Height(28);
  return card;
}

Widget AddRewardButton(Widget parent) {
  return AddButton(parent, "LeagueReward", "Gift", Tr("LEAGUE_REWARD")).FontSize(22);
}

void AddDebugControls(RankWindowView& view, Widget row) {
  view.RemoveDangerButton = AddIconButton(row, "RemoveDanger", "Minus").Size(48);
  const Widget plate = AddGlass(row, "InternalDanger").Size(90, 48);
  view.InternalDangerObject = plate;
  view.InternalDangerValueText = AddLabel(plate, "Value");
  view.AddDangerButton = AddIconButton(row, "AddDanger", "Plus").Size(48);
}

// Everything follows from the one size. At 28 the caption has a font of 14 and a height of 19.6,
// and the value takes 33.6, so the pair needs 53.2.
Widget AddRating(Widget column, float size) {
  AddNote(column.Column(0).Gravity(kCenter), "Caption", Tr("RESPECT"))
      .FontSize(size / 2)
      .Height(size * 0.7f);
  return AddTitle(column, "Value").FontSize(size).Colored(theme::kAccent).Height(size * 1.2f);
}

}  // namespace

RankWindowView& AddRankPanel(Widget place, Widget buttonsPlace) {
  const Widget strip =
      AddGlass(place, "Leagues").Colored(WithAlpha(theme::kGlass, 0.84f)).Row(4, 5);
  auto& view = place.Add<RankWindowView>();
  view.Group = place;
  view.DangerValueText = AddRating(AddArea(strip, "Rating").Width(84), 28);
  for (const ELeagueType league : ShownLeagues()) {
    view.LeagueElements.push_back(MakeLeagueRow(AddBadge(strip, league), league, 12));
  }
  // This call turns the buttons' place into a row, which the danger controls then join after the
  // reward button.
  view.RewardButton = AddRewardButton(buttonsPlace.Row(8).Gravity(kCenter)).Size(260, 52);
  AddDebugControls(view, buttonsPlace);
  return view;
}

RankWindowView& AddRankWindow(Widget openButton) {
  const Widget screen = AddScreen("RankScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "RankWindow", Tr("LEAGUES"), {1080, 480});
  auto& view = screen.Add<RankWindowView>();
  view.Group = window.Root.Hidden();
  // The button belongs to another screen. The window only refers to it.
  view.OpenButton = openButton;
  view.CloseButton = window.Close;
  const Widget cards = AddRow(window.Body.Column(20), "Leagues").Height(264);
  for (const ELeagueType league : ShownLeagues()) {
    view.LeagueElements.push_back(MakeLeagueRow(AddLeagueCard(cards, league), league, 26));
  }
  const Widget footer = AddRow(window.Body, "Footer", 20);
  view.DangerValueText = AddRating(AddArea(footer, "Rating").Width(162), 42);
  AddNote(footer, "Hint", Tr("LEAGUES_HINT")).FontSize(21).Wrapped().Aligned(ETextAlign::Left);
  // Widgets line up in the order they are added, so here the danger controls come before the
  // reward button, unlike in the panel.
  AddDebugControls(view, footer);
  view.RewardButton = AddRewardButton(footer).Width(300);
  return view;
}

}  // namespace ringfall::content
