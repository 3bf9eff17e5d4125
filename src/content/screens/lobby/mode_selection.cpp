/*
 * Builds the window in which a player picks a game mode, and the panel shown while a game is
 * sought. The cards of the three modes differ by their ModeLook alone: AddMode turns each look
 * into a card and returns that card with its Play button for the view to hold. Both views sit on
 * their screens, outside the part that starts hidden.
 */
#include "content/screens/lobby/mode_selection.h"

#include "content/kit/panels.h"
#include "content/kit/window_frame.h"

namespace ringfall::content {
namespace {

// What sets one mode's card apart from the next. Name becomes the card's widget name, while the
// text a player reads comes from the two keys by way of Tr.
struct ModeLook {
  const char* Name;
  const char* TitleKey;
  const char* DescriptionKey;
  const char* Icon;
  const char* Portrait;
  std::uint32_t Color;
};

constexpr ModeLook kSurvival{"Survival",  "SIGN_SURVIVAL",   "MODE_SURVIVAL_ABOUT",
                             "Parachute", "SkinIcons/Pilot", 0x3FA9F5};
constexpr ModeLook kDeathmatch{"Deathmatch", "SIGN_DEATHMATCH",  "MODE_DEATHMATCH_ABOUT",
                               "Skull",      "SkinIcons/Viking", 0xF2654D};
constexpr ModeLook kPolygon{
    "Polygon", "MODE_POLYGON", "MODE_POLYGON_ABOUT", "Aim", "SkinIcons/TrainingSoldier", 0x58C470};

void AddArt(Widget card, const ModeLook& look) {
  const Widget art = AddBox(card, "Art", Rgb(look.Color)).Rounded(8).Height(220).Clipped(8);
  art.Get<Image>().Shape.Shade = {0.5f, 0.48f, 0.66f, 1};
  // Added before the portrait, so that it lies behind it. The art box clips both to its rounded
  // corners.
  AddIcon(art, "Emblem", look.Icon)
      .Size(170)
      .At(kMiddleRight, {-6, 10})
      .Colored(WithAlpha(theme::kText, 0.3f));
  AddIcon(art, "Portrait", look.Portrait).Size(212).At(kBottom, {-44, 0});
}

lobby::SelectModeView::Mode AddMode(Widget row, const ModeLook& look) {
  const Widget card = AddCard(row, look.Name).Column(8, 10);
  AddArt(card, look);
  AddTitle(card, "Name", Tr(look.TitleKey)).Height(46);
  AddNote(card, "About", Tr(look.DescriptionKey)).FontSize(20).Wrapped().Aligned(ETextAlign::Top);
  return {card, AddButton(card, "Play", "Play", Tr("MODE_PLAY")).Width(0)};
}

}  // namespace

lobby::SelectModeView& AddModeSelection() {
  const Widget screen = AddScreen("SelectModeScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "SelectMode", Tr("MODE_SELECT"), {1060, 570});
  const Widget closeArea = AddArea(window.Root, "CloseArea");
  // Behind the frame, so that it takes the clicks beside the window and not those on it.
  closeArea.Object().SetSiblingIndex(0);

  auto& view = screen.Add<lobby::SelectModeView>();
  view.Group = window.Root.Hidden();
  view.CloseButton = window.Close;
  view.CloseAreaButton = closeArea.Add<Button>();
  const Widget modes = window.Body.Row(16);
  view.Survival = AddMode(modes, kSurvival);
  view.Deathmatch = AddMode(modes, kDeathmatch);
  view.Polygon = AddMode(modes, kPolygon);
  return view;
}

lobby::SerachGameView& AddSearchGamePanel() {
  const Widget screen = AddScreen("SearchGameScreen", ECanvasOrder::Popups);
  // Blocks what lies beneath. No close button is made here, so the panel stays until the view's
  // Group is hidden again.
  const Widget root = AddBox(screen, "SearchGame", theme::kDim).Blocking();
  const Widget panel = AddPanel(root, "Frame").Size(520, 120).Row(20, 28);
  AddIcon(panel, "Icon", "Globe").Size(52).Colored(theme::kAccent);
  AddHeading(panel, "Label", Tr("SEARCH_GAME"));
  auto& view = screen.Add<lobby::SerachGameView>();
  view.Group = root.Hidden();
  return view;
}

}  // namespace ringfall::content
