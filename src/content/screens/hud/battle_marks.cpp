/*
 * Builds the damage flash, the kill feed, the kill panel and the name labels, and returns the view
 * of each to be driven from outside. Feed rows and name labels come and go during play, so their
 * builders are put into pools under the template names of their controllers. The flash and the
 * kill panel are built once and stay.
 */
#include "content/screens/hud/battle_marks.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "core/pool/pools_manager.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

using namespace game;

const Color kBlood = Rgb(0xF01818);
constexpr int kDirections = 8;

void BuildFeedRow(Widget row) {
  row.Add<Image>().SetColor(theme::kGlass);
  row.Size(320, 32).Rounded(8).Row(10, {12, 3});
  auto& view = row.Add<GameEventsInfoRowView>();
  // Sender aligned right and target aligned left keep both names close to the icon between them,
  // however short they are.
  view.PlayerSenderText = AddLabel(row, "Sender")
                              .FontSize(17)
                              .Bold()
                              .Aligned(ETextAlign::Right)
                              .Colored(theme::kAccent);
  view.IconImage = AddIcon(row, "Icon").Width(52);
  view.PlayerTargetText = AddLabel(row, "Target").FontSize(17).Bold().Aligned(ETextAlign::Left);
}

// The nickname and the hit point plate share one spot. The view gets the object of each besides
// its text, so that either can be switched without the other. The plate spans 0.17 to 0.83 of the
// 130 units, about 86.
void BuildLabel(Widget label) {
  label.Size(130, 26).At(kBottom);
  auto& view = label.Add<DecalView>();
  view.YOffset = 2.05f;
  view.IncreaseByDistance = 0.004f;
  view.DecreaseSizeByDistance = 0.008f;

  const Widget name = AddLabel(label, "Nickname").FontSize(19).Bold().Outlined();
  view.NicknameObject = name;
  view.NicknameText = name;
  const Widget plate = AddGlass(label, "Hp").Rounded().Span({0.17f, 0}, {0.83f, 1});
  view.HpObject = plate;
  view.HpText = AddLabel(plate, "Points").FontSize(17).Bold().Colored(theme::kGood).Margin({6, 1});
}

}  // namespace

DamageIndicatorView& AddDamageIndicator(Widget place) {
  auto& view = place.Add<DamageIndicatorView>();
  view.ImageHit = AddPicture(place, "Flash", "Vignette").Colored(kBlood);
  for (int sector = 0; sector < kDirections; ++sector) {
    // The place in ImageDirection is the sector's number, so the order of adding matters. Sector 0
    // stays upright, and the minus makes the later ones go round against the direction of positive
    // turns.
    const float angle = static_cast<float>(sector) * DamageIndicatorController::SectorAngle;
    view.ImageDirection.push_back(
        AddIcon(place, fmt::format("Direction{}", sector), "DamageDirection")
            .Size(300)
            .Turned(-angle)
            .Colored(kBlood));
  }
  return view;
}

GameEventsInfoView& AddKillFeed(Widget place) {
  // The pool takes its number from the controller's own limit, so a change of MaxEventsInQueue
  // carries over to here.
  core::PoolsManager::AddPool(
      std::make_shared<Template>(GameEventsInfoController::kRowTemplate, BuildFeedRow),
      GameEventsInfoController::MaxEventsInQueue);
  auto& view = place.Add<GameEventsInfoView>();
  view.GameEventsInfo = AddColumn(place, "Rows", 4).Gravity(kTopLeft);
  return view;
}

KillCameraView& AddKillPanel() {
  const Widget screen = AddScreen("KillScreen", ECanvasOrder::Panels);
  const Widget panel = AddGlass(screen, "KillPanel").Size(760, 104).At(kTop, {0, -48}).Hidden();
  panel.Colored(WithAlpha(theme::kNight, 0.8f)).Rounded(theme::kPanelRadius).Bordered(theme::kBad);
  panel.Row(20, {28, 14});
  AddIcon(panel, "Skull", "Skull").Width(52).Colored(theme::kBad);

  // On the screen and not on the panel, which starts hidden: the view shows and hides the panel
  // through Group without touching its own object.
  auto& view = screen.Add<KillCameraView>();
  view.Group = panel;
  view.TextKillName = AddHeading(panel, "KillText").Wrapped();
  view.WeaponIcon = AddIcon(panel, "Weapon").Width(152);
  return view;
}

DecalControllerView& AddNameLabels() {
  core::PoolsManager::AddPool(
      std::make_shared<Template>(DecalController::kDecalTemplate, BuildLabel), 16)
      .debugMessages = false;
  const Widget screen = AddScreen("NameLabels", ECanvasOrder::Labels);
  auto& view = screen.Add<DecalControllerView>();
  // Labels are hung straight on the canvas, which has no other content.
  view.DecalsParent = screen;
  return view;
}

}  // namespace ringfall::content
