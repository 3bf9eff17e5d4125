/*
 * Builds the two weapon selectors and the fill of the aid-kit button. RegisterWeaponSelectors ties
 * each selector's builder to a template name that WeaponSelectorBuilder holds, so a selector is
 * made only when its template is used. Both builders put their view on the root, lay out a row of
 * slots with the fists button at its end, and hand the parts to the view. The default selector
 * keeps equal slots in a line, while the alternate one separates the main slot from the others.
 */
#include "content/screens/weapon_widgets.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "game/inventory/aid_kits/aid_kits_view.h"
#include "game/inventory/selector/selector_view_alternate.h"
#include "game/inventory/selector/selector_view_default.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

// Used by the default selector only. The alternate one names its two slots one by one, so it has
// to be changed by hand along with this.
constexpr int kSlotCount = 2;
constexpr float kSlotHeight = 68;
constexpr float kSlotGap = 8;

// A plate that lights up while it cannot be tapped, which is while its weapon is in hand.
Widget AddWeaponButton(Widget parent, std::string name) {
  const Widget plate = AddBox(parent, std::move(name), theme::kText).Rounded(theme::kRadius);
  Button& button = MakeButton(plate).Get<Button>();
  // The last colour is the one for the disabled state, which here marks the weapon in hand.
  button.Colors = {theme::kGlass, WithAlpha(theme::kButton, 0.7f), theme::kButton,
                   WithAlpha(theme::kAccent, 0.72f)};
  // Disabled means chosen here, so the plate must not fade.
  button.DisabledAlpha = 1;
  return plate;
}

Widget AddFistsButton(Widget row) {
  // As wide as the row is high, which makes the button square.
  const Widget button = AddWeaponButton(row, "FistsButton").Width(kSlotHeight);
  AddIcon(button, "Icon", "Fist").Span(Vec2(0.22f), Vec2(0.78f));
  AddKeyHint(button, "3").At(kTopLeft, {3, -3});
  return button;
}

Widget AddSlotRow(Widget root) {
  return AddRow(root, "Slots", kSlotGap).Height(kSlotHeight).At(kBottom);
}

Widget AddEmptyMark(Widget parent) {
  return AddIcon(parent, "Mark", "Minus")
      .Size(22)
      .At(kCenter)
      .Colored(WithAlpha(theme::kText, 0.4f));
}

// The empty plate is added before the button and so lies under it. They are siblings, so the view
// can switch either without the other. The number names the slot and is also its key hint.
game::WeaponSelectorElement AddDefaultSlot(Widget row, int number) {
  const Widget slot = AddArea(row, fmt::format("Slot{}", number));
  const Widget empty =
      AddBox(slot, "NoWeapon", WithAlpha(theme::kGlass, 0.3f)).Rounded(theme::kRadius);
  AddEmptyMark(empty);
  const Widget button = AddWeaponButton(slot, fmt::format("WeaponSlot{}", number));
  const Widget icon = AddIcon(button, "Icon").Margin({10, 1, 10, 9});
  const Widget count = AddLabel(button, "Rounds").FontSize(16).Bold().Outlined(1.5f);
  count.Aligned(ETextAlign::Right).Size(90, 20).At(kBottomRight, {-8, 2});
  AddKeyHint(button, std::to_string(number)).At(kTopLeft, {3, -3});
  return {button, icon, count, empty};
}

void BuildDefaultSelector(Widget root) {
  auto& view = root.Add<game::WeaponSelectorViewDefault>();
  const Widget row = AddSlotRow(root);
  // Elements fill in the order of the numbers, so index 0 is slot 1.
  for (int number = 1; number <= kSlotCount; ++number) {
    view.Elements.push_back(AddDefaultSlot(row, number));
  }
  view.DefaultWeaponButton = AddFistsButton(row);
  // Stands above the row: 68 + 2 = 70 from the bottom.
  view.CurrentWeaponBulletCountText =
      AddHeading(root, "CurrentRounds").Outlined().Size(200, 34).At(kBottom, {0, kSlotHeight + 2});
}

game::WeaponSelectorAlternateElement AddAlternateSlot(Widget parent, int number) {
  // The view tints the plate grey, lighter for the weapon in hand.
  const Widget slot = AddWeaponButton(parent, fmt::format("WeaponSlot{}", number));
  slot.Colored(Rgb(0x4A5E94, 0.9f));
  const Widget area = AddArea(slot, "Weapon");
  const Widget icon = AddIcon(area, "Icon").Margin({8, 2, 8, 8});
  const auto [track, fill] = AddBar(area, "Clip");
  track.Height(6).At(kBottom).Margin({10, 0, 10, 5});
  const Widget count = AddHeading(area, "Rounds").Outlined().Aligned(ETextAlign::Left);
  // Lies above the slot: its upper edge is 36 over the slot's, its lower edge 36 - 34 = 2 over it.
  // The reload hint's lower edge is at 30 - 26 = 4.
  count.Size(100, 34).At(kTopLeft, {4, 36});
  const Widget hintArea = AddArea(area, "ReloadHint").Size(84, 26).At(kTopRight, {-2, 30});
  const Widget hint = AddLabel(hintArea, "Label", Tr("RELOAD")).FontSize(16).Bold();
  hint.Outlined().Aligned(ETextAlign::Right).Colored(theme::kAccent);
  // Filled by position. The inner braces are the part shaped like a default slot's element. The
  // empty mark hangs on the slot and not on the area, so hiding the weapon's area leaves the mark
  // alone.
  return {{slot, icon, count, AddEmptyMark(slot)}, area, track, fill, slot, hint, hintArea};
}

void BuildAlternateSelector(Widget root) {
  auto& view = root.Add<game::WeaponSelectorViewAlternate>();
  const Widget row = AddSlotRow(root);
  const Widget others = AddArea(row, "Others").Width(104);
  const Widget main = AddArea(row, "Main");
  view.OtherSlotsParent = others;
  view.MainSlotParent = main;
  // Slot 1 starts in the main place and slot 2 among the others. The view holds both parents as
  // well as both elements.
  view.Elements = {AddAlternateSlot(main, 1), AddAlternateSlot(others, 2)};
  view.DefaultWeaponButton = AddFistsButton(row);
}

}  // namespace

// Has to run before a selector is asked for by its template name.
void RegisterWeaponSelectors() {
  Template::Register(game::WeaponSelectorBuilder::kDefaultTemplate, BuildDefaultSelector);
  Template::Register(game::WeaponSelectorBuilder::kAlternateTemplate, BuildAlternateSelector);
}

game::AidKitsView& AddAidKitFill(Widget button) {
  const Widget disc = AddBox(button, "Fill", WithAlpha(theme::kGood, 0.8f)).Rounded();
  // First among the siblings, so the fill is drawn behind the button's icon.
  disc.Object().SetSiblingIndex(0);
  Image& fill = disc.Get<Image>();
  fill.Shape.Fill = EFill::Clockwise;
  // Starts empty; the view raises the amount through HpFillImage, and the disc fills clockwise.
  fill.SetFillAmount(0);
  auto& view = button.Add<game::AidKitsView>();
  view.HpFillImage = fill;
  return view;
}

}  // namespace ringfall::content
