/*
 * Builds the game's own full-screen advert as a template, registered under HouseAdvert::kTemplate.
 * BuildAdvert stacks the layers from back to front: backdrop, fan of skins, message, then the
 * controls. The countdown ring, its number and the skip button go to the HouseAdvertView on the
 * root, while the rest is fixed decoration that no view holds.
 */
#include "content/screens/house_advert.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "kestrel/scene/template.h"
#include "services/plugins/ads/house_advert_view.h"
#include "services/plugins/ads/house_adverts.h"

namespace ringfall::content {
namespace {

using services::HouseAdvert;
using services::HouseAdvertView;

void AddBackdrop(Widget screen) {
  // Blocking, so that touches beside the skip button do not reach the screens below.
  AddBox(screen, "Backdrop", Rgb(0x22346B)).Blocking().Get<Image>().Shape.Shade = Rgb(0x46425A);
  AddGlow(screen, "Glow", Rgb(0x4DB4FF, 0.3f), 1100).At(kCenter, {0, -20});
}

// A fan of portraits: the further from the middle, the smaller, lower and more tilted.
void AddSkinFan(Widget screen) {
  // Listed from the outside in, so that nearer cards lie over farther ones. The middle card
  // reaches 130 units to the side and its neighbour 115 back, more than the 222 between them, so
  // they overlap.
  const std::pair<std::string, int> places[] = {
      {"Sheriff", -2}, {"Firefighter", 2}, {"Ninja", -1}, {"Astronaut", 1}, {"Viking", 0}};
  for (const auto& [skin, place] : places) {
    // For place -2 this gives 2: a card 200 wide and 248 high, 444 left of the middle, 80 below it
    // and turned by 10. The drop grows with the square, which bends the row into an arc.
    const float away = std::abs(place);
    const float width = 260 - 30 * away;
    const Widget card = AddPanel(screen, skin + "Poster")
                            .At(kCenter, {222.f * place, -40 - 10 * away * away})
                            .Size(width, width + 48)
                            .Turned(-5.f * place)
                            .Colored(theme::kButton);
    // The portrait is 20 narrower than its card, which leaves a rim of 10 at each side.
    AddIcon(card, "Portrait", "SkinIcons/" + skin).At(kTop, {0, -10}).Size(width - 20);
    AddLabel(card, "Name", Tr("SKIN_NAME_" + skin)).Bold().At(kBottom, {0, 8}).Height(40);
    if (place == 0) {
      card.Bordered(theme::kAccent, 4);
    }
  }
}

void AddMessage(Widget screen) {
  AddTitle(screen, "Headline", Tr("ADVERT_HEADLINE"))
      .FontSize(58)
      .At(kCenter, {0, 228})
      .Size(1100, 76);
  AddHeading(screen, "Pitch", Tr("ADVERT_PITCH"))
      .Colored(theme::kAccent)
      .At(kCenter, {0, 166})
      .Size(1100, 40);
  AddNote(screen, "Hint", Tr("ADVERT_HINT")).At(kBottom, {0, 44}).Size(900, 32);

  const Widget badge = AddGlass(screen, "Badge").At(kTopLeft).Size(170, 44).Margin(theme::kMargin);
  AddNote(badge.Rounded(), "Label", Tr("ADVERT_BADGE"));
}

void AddControls(Widget screen, HouseAdvertView& view) {
  const Widget row = AddRow(screen, "Controls")
                         .Gravity(kMiddleRight)
                         .At(kTopRight)
                         .Size(320, theme::kControlHeight)
                         .Margin(theme::kMargin);
  const Widget clock = AddGlass(row, "Countdown").Size(theme::kControlHeight).Rounded();
  view.ProgressFill = AddRing(clock, "Ring", theme::kAccent, 5);
  view.ProgressFill->Shape.Fill = EFill::Clockwise;
  view.CountdownText = AddHeading(clock, "Seconds");
  view.SkipButton =
      AddButton(row, "SkipAdvert", Tr("ADVERT_SKIP"), EButtonStyle::Secondary).Key(EKey::Escape);
}

void BuildAdvert(SceneObject& root) {
  const Widget screen = AddScreen("Screen", ECanvasOrder::Adverts);
  // Hung under the root, so that the screen shares the life of the object made from the template.
  screen.Object().SetParent(&root);
  AddBackdrop(screen);
  AddSkinFan(screen);
  AddMessage(screen);
  root.Add<HouseAdvert>();
  AddControls(screen, root.Add<HouseAdvertView>());
}

}  // namespace

void RegisterHouseAdvert() {
  Template::Register(std::string(HouseAdvert::kTemplate), BuildAdvert);
}

}  // namespace ringfall::content
