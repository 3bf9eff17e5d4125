/*
 * Builds the four settings windows that open from the general one. AddPage makes the common part:
 * the frame, a back button, a hint and the hidden view with its buttons. The page's own function
 * then fills the body, either with fixed cards or with a grid list that starts without rows. For
 * such a list it also registers a pool, under the name that the page's controller holds, with a
 * builder that makes one row or tile from a template's root.
 */
#include "content/screens/settings/settings_pages.h"

#include "content/kit/choices.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "content/screens/settings/layout_preview.h"
#include "core/pool/pools_manager.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

// The title's margin is worked out from this as well, so a larger button pushes the title along.
constexpr float kBackSize = 56;
// Both the hint's height and the strip that the options leave free under them.
constexpr float kHintHeight = 32;

// What AddPage gives back. Because Of is a reference, a caller that unpacks the page with `const
// auto [view, body]` can still write to the view.
template <class View>
struct Page {
  View& Of;
  // Above the hint.
  Widget Body;
};

// Makes a window with its view but without options. The key yields two texts: "SETTINGS_SERVER" is
// the title and "SETTINGS_SERVER_HINT" the line at the bottom, so a new page needs both.
template <class View>
Page<View> AddPage(Widget screen, std::string name, const std::string& key, Widget openButton) {
  const WindowParts window = AddWindow(screen, std::move(name), Tr(key), kSettingsSize);
  const Widget header = window.Frame.Child("Header");
  // The title starts after the back button: a gap, the button's 56, another gap and 4 more. The
  // header's "Flash" is moved to the same offset below, so the two must change together.
  window.Title.Margin({kBackSize + 2 * theme::kGap + 4, 0, kBackSize + theme::kMargin, 0});
  header.Child("Flash").At(kBottomLeft, {kBackSize + 2 * theme::kGap + 4, -1});
  const Widget back = AddIconButton(header, "Back", "ArrowLeft").Size(kBackSize);
  AddNote(window.Body, "Hint", Tr(key + "_HINT")).FontSize(20).At(kBottom).Height(kHintHeight);

  auto& view = window.Root.Add<View>();
  view.Group = window.Root.Hidden();
  // Filled by position: the button that opens the window, the one that goes back, the one that
  // closes.
  view.Buttons = {openButton, back.At(kMiddleLeft, {theme::kGap, 0}), window.Close};
  return {view, AddArea(window.Body, "Options").Margin({0, 0, 0, kHintHeight + theme::kGap})};
}

// The key yields the name and, with "_ABOUT" added, the description. The card itself is named
// after the mode.
Widget AddLayoutCard(Widget parent, game::EGameUiLayoutMode mode, const std::string& key) {
  const Widget card = AddChoiceCard(parent, EnumName(mode)).Column(8, 16).Gravity(kCenter);
  // Two previews and the row's gap of 20 take 2 * 364 + 20 = 748 of the window's 860, which leaves
  // 112 for margins and paddings.
  AddLayoutPreview(card, mode, 364);
  AddHeading(card, "Name", Tr(key)).Height(56);
  AddNote(card, "About", Tr(key + "_ABOUT"))
      .FontSize(21)
      .Height(56)
      .Wrapped()
      .Aligned(ETextAlign::Top);
  AddChosenMark(card, card);
  return card;
}

// A language is named in itself, for those who cannot read the current one.
Widget AddLanguageCard(Widget parent, const std::string& name, const char* code,
                       const char* ownName) {
  const Widget card = AddChoiceCard(parent, name);
  // The disc's lower edge is at 44 - 95 = -51 and the name's upper edge at -108 + 28 = -80, so 29
  // remain between them.
  const Widget disc = AddBox(card, "Disc", theme::kWell).Rounded().Size(190).At(kCenter, {0, 44});
  AddTitle(disc.Bordered(theme::kHairline), "Code", code).FontSize(84);
  AddHeading(card, "Name", ownName).FontSize(38).Height(56).At(kCenter, {0, -108});
  AddChosenMark(card, card);
  return card;
}

// Builds a tile with an empty picture and name. Whoever takes it from the pool fills them in
// through the view.
void BuildViewFilterTile(SceneObject& root) {
  const Widget tile = MakeChoiceCard(root);
  auto& view = tile.Add<shop::ViewFilterElementView>();
  view.SelectButton = tile;
  // The bottom margin of 48 is the height of the name below, so the picture ends where the name
  // begins.
  const Widget frame = AddArea(tile, "Picture").Margin({8, 8, 8, 48});
  view.IconImage = AddPicture(frame, "Icon", "").Rounded(8);
  view.BorderImage = AddRing(frame, "Border", Color(1), 2).Rounded(8);
  view.NameText = AddHeading(tile, "Name").FontSize(23).At(kBottom).Height(48).Margin({8, 0});
  AddChosenMark(tile, tile);
}

// Wraps the builder in a shared Template and registers it as a pool of size 0.
void AddPool(const char* name, Template::Builder build) {
  core::PoolsManager::AddPool(std::make_shared<Template>(name, std::move(build)), 0).debugMessages =
      false;
}

}  // namespace

shop::SettingsControlsView& AddControlsPage(Widget screen, Widget openButton) {
  using enum game::EGameUiLayoutMode;
  const auto [view, body] = AddPage<shop::SettingsControlsView>(screen, "SettingsControls",
                                                                "SETTINGS_CONTROLS", openButton);
  body.Row(20);
  view.DefaultLayoutButton = AddLayoutCard(body, UiLayoutDefault, "LAYOUT_DEFAULT");
  view.AlternateLayoutButton = AddLayoutCard(body, UiLayoutAlternate, "LAYOUT_ALTERNATE");
  return view;
}

shop::SettingsLanguageView& AddLanguagePage(Widget screen, Widget openButton) {
  const auto [view, body] = AddPage<shop::SettingsLanguageView>(screen, "SettingsLanguage",
                                                                "SETTINGS_LANGUAGE", openButton);
  body.Row(20);
  view.EnglishButton = AddLanguageCard(body, "English", "EN", "English");
  view.RussianButton = AddLanguageCard(body, "Russian", "RU", "Русский");
  return view;
}

shop::SettingsServerView& AddServerPage(Widget screen, Widget openButton) {
  const auto [view, body] =
      AddPage<shop::SettingsServerView>(screen, "SettingsServer", "SETTINGS_SERVER", openButton);
  // The view gets the list's content as the parent for its rows. None are made here; they come
  // from the pool registered next.
  view.RegionsListParent = AddGridList(body, "Regions", 2, 128).Content;
  AddPool(shop::SettingsServerController::RegionRowName, BuildRegionRow);
  return view;
}

shop::SettingsViewFilterView& AddViewFilterPage(Widget screen, Widget openButton) {
  const auto [view, body] = AddPage<shop::SettingsViewFilterView>(
      screen, "SettingsViewFilter", "SETTINGS_VIEW_FILTER", openButton);
  view.TilesParent = AddGridList(body, "Filters", 3, 200).Content;
  AddPool(shop::SettingsViewFilterController::kTileName, BuildViewFilterTile);
  return view;
}

// Also the builder of the region pool, so it must set up everything from a bare root and cannot
// rely on an earlier row.
void BuildRegionRow(SceneObject& root) {
  const Widget row = MakeChoiceCard(root);
  auto& view = row.Add<shop::SelectRegionRowView>();
  view.SelectButton = row;
  const Widget lamp = AddBox(row, "Lamp", theme::kWell).Rounded().Size(56).At(kMiddleLeft, {20, 0});
  AddIcon(lamp, "Icon", "Signal").Margin(13);
  // The view's ButtonImage is the lamp, not the row's own plate.
  view.ButtonImage = lamp;
  // The label starts 18 after the lamp: 20 + 56 + 18 = 94.
  view.Label = AddHeading(row, "Label").Aligned(ETextAlign::Left).Margin({94, 0, 16, 0});
  // The tick is a child of the ring, so switching the ring shows or hides both. The mark starts
  // inactive.
  const Widget mark = AddRing(row, "Current", theme::kAccent, 3).Rounded(theme::kRadius);
  AddTick(mark, "Tick").At(kTopRight, {-10, -10});
  view.CurrentMark = mark.Inactive();
}

}  // namespace ringfall::content
