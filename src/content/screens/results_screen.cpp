/*
 * Builds the end of a match in three parts: a backdrop with its own camera and a place for the
 * character, a panel of figures and buttons, and a popup for the doubled reward. Two views share
 * the screen and the camera. Everything is made in advance and starts switched off, so the match
 * can go on until the results are shown.
 */
#include "content/screens/results_screen.h"

#include "content/kit/buttons.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "content/scenes/world.h"

namespace ringfall::content {
namespace {

constexpr float kPanelWidth = 560;
constexpr float kFigureHeight = 62;
// From the screen's lower edge; a Survival's panel, the tallest, then sits in the middle.
constexpr float kPanelBottom = 28;
// Degrees away from the camera, so that the weapon is seen from its side.
constexpr float kPersonYaw = -38;

Camera& AddBackdropCamera(const World& world) {
  auto& camera = world.Point("ResultsCamera").Add<Camera>();
  camera.Order = 1;
  camera.SetFieldOfView(40);
  camera.SetFarClip(300);
  // Stays off until the results are shown, so that it does not draw over the match.
  camera.SetEnabled(false);
  return camera;
}

// A card with an icon, a caption, and a "Value" at its right end.
Widget AddFigure(Widget parent, std::string name, std::string_view icon, const Words& caption) {
  // The whole card is returned, so that a caller can hide the row as well as reach its "Value".
  const Widget card =
      AddCard(parent, std::move(name)).Height(kFigureHeight).Row(16, {20, 0, 24, 0});
  AddIcon(card, "Icon", icon).Size(36);
  AddLabel(card, "Caption", caption).Colored(theme::kMutedText).Aligned(ETextAlign::Left).Weight(2);
  AddTitle(card, "Value").Aligned(ETextAlign::Right);
  return card;
}

// Kills and reward are shown from the start. The two danger rows start inactive, and for these the
// view gets both the text to write and the card to turn on.
void AddFigures(Widget panel, game::BattleResultsView& view) {
  view.KillsText = AddFigure(panel, "Kills", "Skull", Tr("RESULTS_KILLS")).Child("Value");
  view.RewardText = AddFigure(panel, "Reward", "CurrencyIcons/Soft", Tr("RESULTS_REWARD"))
                        .Child("Value")
                        .Colored(theme::kAccent);
  const Widget change = AddFigure(panel, "DangerChange", "Star", Tr("RESULTS_DANGER_CHANGE"));
  view.DangerRewardText = change.Child("Value");
  view.CurrentDanger = change.Inactive();
  const Widget total =
      AddFigure(panel, "DangerTotal", "CurrencyIcons/Danger", Tr("RESULTS_DANGER_TOTAL"));
  view.TotalDangerText = total.Child("Value");
  view.TotalDanger = total.Inactive();
}

void AddButtons(Widget panel, game::BattleResultsView& view) {
  // It stands in the panel's own column above the row of the other two, so when it goes the panel
  // closes up from the top and that row stays where it is.
  view.RewardButton =
      AddButton(panel, "DoubleReward", "Video", Tr("RESULTS_DOUBLE"), EButtonStyle::Secondary)
          .Width(0);
  const Widget row = AddRow(panel, "Buttons").Height(theme::kControlHeight);
  view.CloseButton =
      AddButton(row, "ToBase", "Home", Tr("RESULTS_TO_BASE"), EButtonStyle::Secondary)
          .Key(EKey::Escape);
  view.OkButton =
      AddButton(row, "PlayAgain", "Play", Tr("RESULTS_PLAY_AGAIN")).Width(0).Key(EKey::Enter);
}

void AddPanelOfResults(Widget table, game::BattleResultsView& view) {
  // Starts at 0.44 of the width, where the character's touch area ends, so change both together.
  // On a canvas 1280 wide this side has about 717, enough for the panel's 560.
  const Widget side = AddArea(table, "Side").Span({0.44f, 0}, {1, 1});
  // Held by its lower edge, so that the buttons stay under the finger when the panel grows or
  // shrinks: the danger shows after the rest, and the doubled reward takes its button away.
  const Widget panel = AddPanel(side, "Panel").At(kBottom, {0, kPanelBottom}).Width(kPanelWidth);
  // Fitted lets the height follow the rows that are shown, so no height is set here.
  panel.Column(theme::kGap, theme::kMargin).Fitted();
  view.BackgroundImage = panel;
  view.RankText = AddTitle(panel, "Rank").FontSize(92).Height(104);
  view.HeaderText = AddHeading(panel, "Header").FontSize(32).Height(52);
  AddFigures(panel, view);
  AddButtons(panel, view);
}

// The popup has a canvas of its own, so it is not a child of the results table and has to be shown
// and hidden separately.
void AddRewardPopup(game::BattleResultsView& view) {
  const Widget screen = AddScreen("ResultsRewardScreen", ECanvasOrder::ResultsPopups);
  const Widget dim = AddBox(screen, "RewardWindow", theme::kDim).Blocking();
  const Widget panel = AddPanel(dim, "Panel").At(kCenter).Size(460, 420);
  // The glow and the coins share one centre, 44 above the middle. The coins reach down to 31 below
  // the middle and the amount begins at 38 below, so moving either needs a look at the other.
  AddGlow(panel, "Glow", WithAlpha(theme::kAccent, 0.45f), 300).At(kCenter, {0, 44});
  AddTitle(panel, "Title", Tr("RESULTS_DOUBLED")).At(kTop, {0, -24}).Size(412, 48);
  AddIcon(panel, "Coins", "CurrencyIcons/SoftBig").At(kCenter, {0, 44}).Size(150);
  view.RewardWithBonusText = AddTitle(panel, "Amount")
                                 .FontSize(56)
                                 .Colored(theme::kAccent)
                                 .At(kCenter, {0, -70})
                                 .Size(412, 64);
  view.TakeRewardButton =
      AddButton(panel, "TakeReward", Tr("RESULTS_TAKE")).At(kBottom, {0, 24}).Key(EKey::Enter);
  // Inactive takes the dim box away too, and with it the blocking of touches.
  view.RewardWindow = dim.Inactive();
}

}  // namespace

ResultsParts AddResults(const World& world, SceneObject& fade) {
  const Widget screen = AddScreen("ResultsScreen", ECanvasOrder::Results);
  const Widget table = AddArea(screen, "Results").Blocking();

  auto& backdrop = screen.Add<game::BattleResultsPersonView>();
  // The turn is given to a child, so the point in the world keeps its own direction. The character
  // is to be put under this child.
  backdrop.VesselParentPersone = world.Point("ResultsPerson").AddChild("Turned");
  backdrop.VesselParentPersone->Rotate({0, kPersonYaw, 0});
  backdrop.BattleResultCamera = AddBackdropCamera(world);
  // An area with no picture of its own, which makes the left part of the screen a button over the
  // character.
  backdrop.ButtonPersone = AddArea(table, "Person").Span({0, 0}, {0.44f, 1}).Add<Button>();
  backdrop.Fade = fade;

  auto& window = screen.Add<game::BattleResultsView>();
  // The same camera as the backdrop's, so both views switch one object.
  window.ResultBattleCamera = backdrop.BattleResultCamera;
  window.ColorTextWinned = theme::kAccent;
  window.ColorTextLosses = theme::kText;
  // The view gets a pair of colours for the text and a pair for the panel, one of each for a win
  // and for a loss.
  window.ColorBackWinned = Rgb(0x1A2466, 0.96f);
  window.ColorBackLosses = theme::kPanel;
  AddPanelOfResults(table, window);
  AddRewardPopup(window);
  // Switched off only after its children are built and wired. It holds the panel and the
  // character's button, so both appear with it.
  window.BattleResultsTable = table.Inactive();
  // The result holds references to components on the screen, so it must not be used after the
  // screen is gone.
  return {window, backdrop};
}

}  // namespace ringfall::content
