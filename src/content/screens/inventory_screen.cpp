/*
 * Builds the inventory window as three bands in a column: weapons, supplies and an area for
 * throwing things out. The first two are made of panes, and a pane collects its slots in Elements
 * as they are added, so the order of the calls decides a slot's index. The throw-out area comes
 * last because it hands itself to the four panes, which must be in the view by then. The window
 * starts switched off, while the view sits on the screen around it.
 */
#include "content/screens/inventory_screen.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "game/inventory/inventory.h"
#include "game/loot/inventory_window/inventory_window_view.h"
#include "game/loot/inventory_window/pane_views.h"

namespace ringfall::content {
namespace {

using namespace game;

constexpr Vec2 kWindowSize{584, 680};
constexpr float kCaptionHeight = 28;
constexpr float kSlotGap = 8;
constexpr float kWeaponSlotHeight = 92;
constexpr float kItemSlotHeight = 78;
// Two weapon slots under a caption: 28 + 2 * 92 + 8 = 220.
constexpr float kWeaponsHeight = kCaptionHeight + 2 * kWeaponSlotHeight + kSlotGap;
// Two captioned rows of items, one above the other: 2 * (28 + 78) + 8 = 220.
constexpr float kSuppliesHeight = 2 * (kCaptionHeight + kItemSlotHeight) + kSlotGap;

// A caption, and the room under it.
Widget AddSection(Widget section, const char* captionKey) {
  AddNote(section, "Caption", Tr(captionKey))
      .Bold()
      .Aligned(ETextAlign::Left)
      .At(kTop)
      .Height(kCaptionHeight - 4)
      .Margin({4, 0});
  return AddArea(section, "Slots").Margin({0, kCaptionHeight, 0, 0});
}

// The number in the name is the count of slots already in the pane. It runs on across the segments
// of one pane, which keeps the names distinct: after two weapons comes "Weapon2".
Widget AddSlot(Widget parent, PaneGesture& pane, const char* name, const char* emptyIcon) {
  const Widget slot = AddCard(parent, name + std::to_string(pane.Elements.size()));
  auto& element = slot.Add<InventoryGroupElementView>();
  element.EmptyImage = AddIcon(slot, "Empty", emptyIcon).Size(34).Colored(theme::kHairline);
  pane.Elements.push_back(element);
  return slot;
}

// The name serves twice, as the start of each slot's name and as the icon of an empty slot.
void AddItemSlots(Widget parent, PaneGesture& pane, const char* name, int count) {
  for (int index = 0; index < count; ++index) {
    const Widget slot = AddSlot(parent, pane, name, name);
    // AddSlot has already put this view on the slot, so it is fetched and not added again.
    auto& element = slot.Get<InventoryGroupElementView>();
    element.ItemImage = AddIcon(slot, "Item").Size(58).At(kCenter, {-4, 5});
    element.CountText = AddLabel(slot, "Count")
                            .FontSize(theme::kSmallSize)
                            .Bold()
                            .Outlined()
                            .Aligned(ETextAlign::Right)
                            .At(kBottom)
                            .Height(22)
                            .Margin({7, 3});
  }
}

// May be called several times for one pane: each call adds a captioned segment to the row and goes
// on filling the same Elements.
void AddWeaponSlots(Widget row, PaneGesture& pane, const char* captionKey, int count) {
  const Widget column = AddSection(AddArea(row, "Segment"), captionKey).Column(kSlotGap);
  for (int index = 0; index < count; ++index) {
    const Widget slot = AddSlot(column, pane, "Weapon", "Crosshair");
    auto& element = slot.Get<InventoryGroupElementView>();
    element.ItemImage = AddIcon(slot, "Item").Size(132, 66).At(kTop, {0, -3});
    const Widget line = AddRow(slot, "Line", 4).At(kBottom).Height(22).Margin({9, 4});
    element.NameText = AddNote(line, "Name").FontSize(16).Aligned(ETextAlign::Left).Weight(1.5f);
    element.CountText = AddLabel(line, "Count").FontSize(17).Bold().Aligned(ETextAlign::Right);
  }
}

InventoryGroupWeaponWindowView& AddWeapons(Widget body) {
  const Widget row = AddRow(body, "WeaponPane", kSlotGap).Height(kWeaponsHeight);
  auto& pane = row.Add<InventoryGroupWeaponWindowView>();
  AddWeaponSlots(row, pane, "INVENTORY_EQUIPPED", InventoryFactory::MaxWeaponsItemsEquipCount);
  // This has to stand between the calls. The pane holds just the equipped slots at this point;
  // later the border would go round the large weapons and the pistols too.
  for (const auto& element : pane.Elements) {
    Widget(element->Object()).Bordered(WithAlpha(theme::kAccent, 0.7f));
  }
  AddWeaponSlots(row, pane, "INVENTORY_LARGE", InventoryFactory::MaxWeaponsItemsLargeCount);
  AddWeaponSlots(row, pane, "INVENTORY_PISTOLS", InventoryFactory::MaxWeaponsItemsPistolCount);
  return pane;
}

template <class Pane>
Pane& AddPair(Widget parent, const std::string& name, const char* captionKey, int count) {
  const Widget section = AddArea(parent, name + "Pane");
  auto& pane = section.Add<Pane>();
  AddItemSlots(AddSection(section, captionKey).Row(kSlotGap), pane, name.c_str(), count);
  return pane;
}

InventoryGroupAmmoWindowView& AddAmmo(Widget parent) {
  // Half the count gives two rows, provided the count is even. With 7 slots the division would
  // give 3 columns and so a third row, for which no height is planned.
  constexpr int kColumns = InventoryFactory::MaxAmmoItemsCount / 2;
  // The height under the caption, shared by two rows: (220 - 28 - 8) / 2 = 92.
  constexpr float kRowHeight = (kSuppliesHeight - kCaptionHeight - kSlotGap) / 2;
  const Widget section = AddArea(parent, "AmmoPane");
  auto& pane = section.Add<InventoryGroupAmmoWindowView>();
  AddItemSlots(AddSection(section, "INVENTORY_AMMO").Grid(kColumns, kRowHeight, kSlotGap), pane,
               "Ammo", InventoryFactory::MaxAmmoItemsCount);
  return pane;
}

void AddSupplies(InventoryWindowView& view, Widget body) {
  // A third of the row, once the window's margins and two gaps are taken off. The ammo gets the
  // rest.
  constexpr float kColumnWidth = (kWindowSize.x - 2 * theme::kMargin - 2 * kSlotGap) / 3;
  const Widget row = AddRow(body, "Supplies", kSlotGap).Height(kSuppliesHeight);
  const Widget pairs = AddColumn(row, "Pairs", kSlotGap).Width(kColumnWidth);
  view.ArmorPane = AddPair<InventoryGroupArmorWindowView>(pairs, "Armor", "INVENTORY_ARMOR",
                                                          InventoryFactory::MaxArmoryItemsCount);
  // Needs at least one armour slot, since front() on an empty list is undefined.
  Widget(view.ArmorPane->Elements.front()->Object()).Bordered(WithAlpha(theme::kAccent, 0.7f));
  view.AidKitsPane = AddPair<InventoryGroupAidKitsWindowView>(
      pairs, "AidKit", "INVENTORY_AID_KITS", InventoryFactory::MaxAidKitsItemsCount);
  view.AmmoPane = AddAmmo(row);
}

void AddThrowOutArea(const InventoryWindowView& view, Widget body) {
  const Widget area = AddBox(body, "ThrowOutArea", theme::kWell)
                          .Rounded(theme::kRadius)
                          .Bordered(WithAlpha(theme::kBad, 0.55f));
  // Added before the icon and the hint, so it lies beneath them. Its image is disabled, but the
  // object itself stays active.
  Graphic& highlight =
      AddBox(area, "Highlight", WithAlpha(theme::kBad, 0.6f)).Rounded(theme::kRadius).Get<Image>();
  highlight.SetEnabled(false);
  AddIcon(area, "Icon", "Drop").Size(48).At(kMiddleLeft, {theme::kMargin, 0});
  AddLabel(area, "Hint", Tr("INVENTORY_THROW_HINT")).Margin({88, 8, theme::kMargin, 8});
  // The panes are of four classes, so the list has to name their common base; a single type could
  // not be deduced from them.
  for (PaneGesture* pane : std::initializer_list<PaneGesture*>{
           &*view.WeaponPane, &*view.ArmorPane, &*view.AidKitsPane, &*view.AmmoPane}) {
    pane->ThrowOutArea = area;
    pane->ThrowOutHighlight = highlight;
  }
}

}  // namespace

InventoryWindowView& AddInventoryWindow() {
  const Widget screen = AddScreen("InventoryScreen", ECanvasOrder::Windows);
  const WindowParts window =
      AddWindow(screen, "InventoryWindow", Tr("INVENTORY_TITLE"), kWindowSize);
  window.Root.Colored(WithAlpha(theme::kDim, 0.15f)).Inactive();
  window.Frame.At(kMiddleRight, {-20, 0});
  const Widget background = MakeButton(AddArea(window.Root, "Background")).Key(EKey::I);
  background.Object().SetSiblingIndex(0);

  auto& view = screen.Add<InventoryWindowView>();
  view.InventoryObject = window.Root;
  view.CloseButton = window.Close;
  view.BackgroundCloseButton = background;
  const Widget body = window.Body.Column();
  view.WeaponPane = AddWeapons(body);
  AddSupplies(view, body);
  AddThrowOutArea(view, body);
  return view;
}

}  // namespace ringfall::content
