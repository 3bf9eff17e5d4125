/*
 * Builds the lobby's row of tabs and wires them to one view on the window. A working tab is paired
 * with the window type it stands for, while a coming-soon tab goes into a separate list with no
 * type.
 */
#include "content/screens/lobby/window_bar.h"

#include "content/kit/buttons.h"
#include "content/kit/choices.h"
#include "content/kit/panels.h"

namespace ringfall::content {
namespace {

using lobby::ELobbyWindowType;

void AddFace(Widget parent, std::string_view icon, const Words& words, const Color& ink) {
  AddIcon(parent, "Icon", icon).Size(28).At(kMiddleLeft, {16, 0}).Colored(ink);
  AddHeading(parent, "Label", words).FontSize(23).Colored(ink).Margin({48, 0, 14, 0});
}

// The view locks the selected tab.
Widget AddTab(Widget row, std::string name, std::string_view icon, const Words& words) {
  const Widget tab = MakeButton(AddArea(row, std::move(name)));
  // The selected tab is a disabled button, so without full alpha here it would look faded.
  tab.Get<Button>().DisabledAlpha = 1;
  AddFace(tab, icon, words, theme::kText);
  // This second face lies over the first while the tab is locked, so selecting a tab needs no
  // recolouring of its icon or label.
  const Widget mark = AddBox(AddWhileLocked(tab, tab), "Selected", theme::kAccent).Rounded(9);
  AddFace(mark, icon, words, theme::kOnAccent);
  return tab;
}

// It gets no "Selected" face, because no window type is paired with it.
Widget AddComingSoonTab(Widget row, std::string name, const Words& words) {
  const Widget tab = MakeButton(AddArea(row, std::move(name)));
  AddFace(tab, "Lock", words, theme::kMutedText);
  return tab;
}

}  // namespace

lobby::LobbyWindowsView& MakeWindowBar(Widget window, Widget place) {
  const Widget row = AddGlass(place, "Plate").Colored(WithAlpha(theme::kGlass, 0.7f)).Row(4, 4);
  auto& view = window.Add<lobby::LobbyWindowsView>();
  view.Group = window;
  view.WindowButtons = {
      {AddTab(row, "MainTab", "Home", Tr("TAB_MAIN")), ELobbyWindowType::MainMenu},
      {AddTab(row, "SkinsTab", "Skin", Tr("SHOP_SKINS")), ELobbyWindowType::ShopSkins}};
  view.CommingSoonButtons.push_back(AddComingSoonTab(row, "WeaponsTab", Tr("SIGN_WEAPONS")));
  return view;
}

}  // namespace ringfall::content
