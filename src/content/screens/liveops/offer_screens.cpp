/*
 * Builds the button that leads to an offer, in one form for the menu and one for a match, and the
 * window that shows the offer. The window's title, caption and button text are empty at first, and
 * its view receives the widgets that hold them.
 */
#include "content/screens/liveops/offer_screens.h"

#include "content/kit/panels.h"
#include "content/kit/window_frame.h"

namespace ringfall::content {

using namespace liveops;

OfferwallInfoLobbyView& AddMenuOfferButton(Widget place) {
  // The view and both animations go on this inner area, so they are switched on and off together
  // with the button.
  const Widget root = AddArea(place, "OfferInfo").Inactive();
  const Widget button = AddButton(root, "OfferButton", "Gift", "").Size(0).FontSize(23);
  // The right margin of 48 clears the socket, which takes 38 + 9 = 47 units from that edge.
  button.Child("Label").Margin({54, 4, 48, 4});

  auto& flash = root.Add<core::FlashingColorAnimation>();
  flash.Targets = {button.Get<Image>()};
  flash.ColorFlash = {1, 1.3f, 3, 1};
  auto& wobble = root.Add<core::OscillationAnimation>();
  wobble.TransformTarget = button;
  wobble.ChangeScale = {0.1f, 0.1f, 0};

  auto& view = root.Add<OfferwallInfoLobbyView>();
  view.OfferButton = button;
  view.MessageText = button;
  const Widget socket = AddBox(button, "Socket", theme::kOnAccent).Rounded().Size(38);
  view.CurrencyImage = AddIcon(socket.At(kMiddleRight, {-9, 0}), "Currency").Margin(2);
  view.Flashing = flash;
  view.Oscillation = wobble;
  return view;
}

OfferwallInfoGameView& AddMatchOfferButton(Widget place) {
  auto& view = place.Add<OfferwallInfoGameView>();
  // Here the view is on the place and the button alone is inactive, so the view stays active while
  // nothing shows.
  view.RewardButton =
      AddButton(place, "OfferButton", "Gift", Tr("OFFERWALL_BUTTON")).Size(0).Inactive();
  return view;
}

OfferwallWindowView& AddOfferWindow(ECanvasOrder order) {
  const Widget screen = AddScreen("OfferScreen", order);
  const WindowParts window = AddWindow(screen, "Offer", "", {688, 620});
  const Widget body = window.Body.Column();

  auto& view = screen.Add<OfferwallWindowView>();
  view.Group = window.Root.Hidden();
  view.TitleText = window.Title;
  view.CloseButton = window.Close;
  view.OfferImage = AddIcon(AddArea(body, "Frame").Clipped(theme::kRadius), "Picture");
  view.CaptionText = AddLabel(body, "Caption").Wrapped().Height(56);
  // Not the accent colour, on which the yellow prize would be lost.
  const Widget select =
      AddButton(body, "TakeOffer", "CurrencyIcons/Soft", "", EButtonStyle::Secondary);
  select.Width(320).Colored(Rgb(0x1E9A4B)).Key(EKey::Enter);
  // One widget serves as button and as text, and the button's own icon becomes the currency's
  // picture.
  view.SelectButton = select;
  view.ButtonText = select;
  view.CurrencyImage = select.Child("Icon");
  return view;
}

}  // namespace ringfall::content
