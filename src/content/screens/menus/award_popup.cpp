/*
 * Builds one hidden popup with places for both kinds of award in a single column: a skin's
 * picture, or a currency's picture with a caption. The view gets handles to the parts, so that it
 * can fill and show those an award needs.
 */
#include "content/screens/menus/award_popup.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "kestrel/ui/ui.h"

namespace ringfall::content {
namespace {

// The picture in a patch of light.
Widget AddShowcase(Widget content, std::string name, float size) {
  const Widget vessel = AddArea(content, std::move(name)).Height(size);
  // For the skin, 280 times 1.45 makes a glow 406 across, which spills beyond the vessel while the
  // column still counts only the vessel's own height.
  AddGlow(vessel, "Glow", WithAlpha(theme::kAccent, 0.5f), size * 1.45f);
  AddIcon(vessel, "Picture").Size(size);
  return vessel;
}

}  // namespace

shop::ItemAwardWindowView& AddItemAwardWindow() {
  const Widget screen = AddScreen("AwardScreen", ECanvasOrder::Popups);
  const Widget root = AddBox(screen, "Award", theme::kDim).Blocking();
  Ui::Current().AddModal(root.Object());
  const Widget frame =
      AddPanel(root, "Frame").Size(480, 460).Bordered(WithAlpha(theme::kAccent, 0.7f));
  const Widget content = AddArea(frame, "Content").Size(440, 420).Column(theme::kGap).Fitted();

  auto& view = screen.Add<shop::ItemAwardWindowView>();
  view.Group = root.Hidden();
  view.RectWindow = frame;
  view.RectContent = content;
  view.TextTitle = AddTitle(content, "Title").Size(310, 48).FontSize(40);
  const Widget skin = AddShowcase(content, "Skin", 280);
  view.VesselSkin = skin;
  view.ImageSkin = skin.Child("Picture");
  const Widget currency = AddShowcase(content, "Currency", 204);
  // The skin's vessel stays active, so the popup starts in its skin form. Money needs this vessel
  // and the caption turned on.
  view.VesselCurrency = currency.Inactive();
  view.ImageCurrency = currency.Child("Picture");
  view.TextCaption =
      AddTitle(content, "Caption").Height(64).FontSize(56).Colored(theme::kAccent).Inactive();
  const Widget select = AddButton(content, "Accept").Width(300).Key(EKey::Enter);
  view.ButtonSelect = select;
  view.TextButton = select;
  view.ButtonClose =
      AddIconButton(frame, "Close", "Close").Size(56).At(kTopRight, {-12, -12}).Key(EKey::Escape);
  return view;
}

}  // namespace ringfall::content
