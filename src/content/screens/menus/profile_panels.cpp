/*
 * Builds the player's name plate and the two currency counters of the lobby. Each function puts
 * its view on the given place and hands it the labels to write into.
 */
#include "content/screens/menus/profile_panels.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

const Color kPlate = WithAlpha(theme::kGlass, 0.84f);

// The currency's name serves as both the widget's name and the icon's file, so "Soft" loads
// "CurrencyIcons/Soft". What comes back is the amount's label, not the pill.
Widget AddCounter(Widget row, const std::string& currency) {
  const Widget pill = AddBox(row, currency, kPlate).Rounded();
  AddIcon(pill, "Icon", "CurrencyIcons/" + currency).Size(34).At(kMiddleLeft, {6, 0});
  return AddHeading(pill, "Amount").FontSize(24).Aligned(ETextAlign::Right).Margin({42, 0, 18, 0});
}

}  // namespace

lobby::LobbyPlayerInfoView& AddPlayerInfo(Widget place) {
  const Widget plate = AddGlass(place, "Plate").Colored(kPlate);
  const Widget badge = AddBox(plate, "Badge", theme::kButton).Rounded(9).Size(44);
  AddIcon(badge.At(kMiddleLeft, {6, 0}), "Icon", "Player").Margin(8);
  // The left margin clears the badge, which ends at 6 + 44 = 50, and leaves a gap of 10.
  const Widget lines = AddArea(plate, "Lines").Margin({60, 4, 10, 4}).Column(0);

  auto& view = place.Add<lobby::LobbyPlayerInfoView>();
  view.PlayerNicknameText =
      AddHeading(lines, "Nickname").FontSize(23).Height(28).Aligned(ETextAlign::Left);
  view.PlayerDangerText =
      AddNote(lines, "Danger").FontSize(16).Colored(theme::kAccent).Aligned(ETextAlign::Left);
  return view;
}

lobby::DrawBalanceView& AddBalance(Widget place) {
  auto& view = place.Row(8).Add<lobby::DrawBalanceView>();
  view.SoftCurrencyCountText = AddCounter(place, "Soft");
  view.HardCurrencyCountText = AddCounter(place, "Hard");
  // Looked up by name because AddCounter returned only the label. Against a weight of 1, the 248
  // left by the gap divides into about 145 and 103.
  place.Child("Soft").Weight(1.4f);
  return view;
}

}  // namespace ringfall::content
