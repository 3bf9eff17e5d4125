/*
 * Fills three HUD places with the player's name, scores, health and armour. The pieces that change
 * are gathered in one PlayerInfoView, which sits on the canvas and so outlasts a switched-off HUD.
 * The two gauges share one builder and differ in icon, colour and size.
 */
#include "content/screens/hud/player_panel.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

// The two parts of a gauge that follow the value; the track and the icon stay as built.
struct Gauge {
  Widget Fill;
  Widget Number;
};

// Full until it is told otherwise.
Gauge AddGauge(Widget place, const char* icon, const Color& color, float fontSize) {
  const BarParts bar = AddBar(place, "Bar", color);
  bar.Track.Height(0);
  // Keeps the icon's middle 18 from the left edge at both sizes: 16 starts at 10 and 12 starts at
  // 12.
  AddIcon(place, "Icon", icon).Size(fontSize).At(kMiddleLeft, {18 - fontSize / 2, 0});
  return {bar.Fill, AddLabel(place, "Number", "100/100%").FontSize(fontSize).Bold().Outlined(1.5f)};
}

// Returns the whole row and not just the number, so that a caller can use it both as the text and
// as the vessel to show or hide.
Widget AddScore(Widget row, const char* name, const char* icon) {
  const Widget score = AddRow(row, name, 6);
  AddIcon(score, "Icon", icon).Width(18).Colored(theme::kAccent);
  AddLabel(score, "Number").FontSize(theme::kSmallSize).Bold().Aligned(ETextAlign::Left);
  return score;
}

void AddScores(game::PlayerInfoView& view, Widget place) {
  const Widget plate = AddGlass(place, "Plate").Column(0, {12, 5});
  view.NicknameText = AddNote(plate, "Nickname")
                          .FontSize(14)
                          .Height(20)
                          .Aligned(ETextAlign::Left)
                          .Colored(Rgb(0xD5DEF0));
  const Widget row = AddRow(plate, "Scores", 4);
  view.KilledText = AddScore(row, "Killed", "Skull").Weight(0.8f);
  const Widget rank = AddScore(row, "Rank", "Trophy");
  view.RankVessel = rank;
  view.RankText = rank;
  // Starts inactive, so at first the row shows kills and rank; the view holds both vessels to
  // change that.
  const Widget alive = AddScore(row, "Alive", "Players").Inactive();
  view.AliveVessel = alive;
  view.AliveText = alive;
}

}  // namespace

game::PlayerInfoView& AddPlayerPanel(const Hud& hud) {
  auto& view = hud.Screen.Add<game::PlayerInfoView>();
  AddScores(view, hud.Place("PlayerStats"));
  const Gauge health = AddGauge(hud.Place("PlayerHp"), "Heart", theme::kGood, 16);
  view.HpFillImage = health.Fill;
  view.HpText = health.Number;
  const Gauge armor = AddGauge(hud.Place("PlayerArmor"), "Armor", theme::kInfo, 12);
  view.ArmorFillImage = armor.Fill;
  view.ArmorText = armor.Number;
  return view;
}

}  // namespace ringfall::content
