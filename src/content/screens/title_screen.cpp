/*
 * Builds the login and loading screens over one shared backdrop. AddBackdrop lays its parts from
 * back to front: sky, sun, parachutes, land. Each screen then adds the logo and a status column at
 * the bottom, with a spinner on the one and a progress bar on the other. The moving parts of the
 * picture take their position from the clock and keep no progress of their own. Only the loading
 * screen gives back a view, through which its bar is filled.
 */
#include "content/screens/title_screen.h"

#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "core/animations/transform_rotator.h"
#include "kestrel/scene/time.h"

namespace ringfall::content {
namespace {

const Color kZenith = Rgb(0x14204F);
const Color kDusk = Rgb(0x8A4A8F);
const Color kHorizon = Rgb(0xFF9F4A);
const Color kSilhouette = Rgb(0x1B1A44);
// The texts run from TITLE_TIP_1 to TITLE_TIP_6; raising this needs a text for the new number.
constexpr int kTipCount = 6;

// These two go by game time, so the picture carries on from one waiting screen to the next.

class Sway final : public Component {
 public:
  // The phase is added to the sine's argument in radians and keeps the jumpers from swinging in
  // step.
  explicit Sway(float phase) : _phase(phase) {}

  void Update(float /*deltaTime*/) override {
    // Swings 7 degrees to either side. A full swing takes 2 * pi / 1.3, about 4.8 seconds.
    Object().SetLocalEulerAngles({0, 0, 7 * std::sin(Time::Now() * 1.3f + _phase)});
  }

 private:
  float _phase;
};

// Runs along the bar to show life while there is no progress to report.
class Sweep final : public UiComponent {
 public:
  void Update(float /*deltaTime*/) override {
    // The head runs from 0 to 1.35, so the tail has left the bar before the next run begins; a run
    // takes 1.35 / 0.9 = 1.5 seconds. Clamping cuts off what lies outside: a head at 0.1 covers 0
    // to 0.1, and one at 1.2 covers 0.85 to 1. Adding kLength starts time zero with a whole stripe
    // at the left.
    const float head = Repeat(Time::Now() * 0.9f + kLength, 1 + kLength);
    Transform().SetAnchors({Clamp01(head - kLength), 0}, {Clamp01(head), 1});
  }

 private:
  static constexpr float kLength = 0.35f;
};

// Fills the screen's width between two heights, given as fractions from the bottom, with a
// gradient.
void AddSkyBand(Widget screen, float from, float to, const Color& bottom, const Color& top) {
  const Widget band = AddBox(screen, "Sky", top).Span({0, from}, {1, to});
  // The shade multiplies the box's colour, so the quotient turns the top colour into the bottom
  // one. The top colour must therefore have no channel at zero.
  band.Get<Image>().Shape.Shade = bottom / top;
}

void AddJumpers(Widget screen) {
  struct Jumper {
    Vec2 Place;
    float Size;
  };
  const Jumper jumpers[] = {{{0.13f, 0.66f}, 112}, {{0.24f, 0.83f}, 52}, {{0.05f, 0.53f}, 40},
                            {{0.87f, 0.6f}, 84},   {{0.78f, 0.77f}, 40}, {{0.96f, 0.52f}, 34}};
  for (const auto& [place, size] : jumpers) {
    const Widget jumper = AddIcon(screen, "Jumper", "Parachute").Size(size).At(place);
    // Sway turns the object about its pivot, so the icon swings from its top edge.
    jumper.Transform().SetPivot(kTop);
    // Larger jumpers are more opaque and look nearer: size 112 gives an alpha of about 0.96, size
    // 34 about 0.6. The size doubles as the phase.
    jumper.Colored(WithAlpha(kSilhouette, 0.45f + size / 220)).Add<Sway>(size);
  }
}

Widget AddBackdrop(std::string name) {
  const Widget screen = AddScreen(std::move(name), ECanvasOrder::Backdrop);
  // The bands meet at 0.56 in the same colour, so no seam shows.
  AddSkyBand(screen, 0.56f, 1, kDusk, kZenith);
  AddSkyBand(screen, 0.22f, 0.56f, kHorizon, kDusk);
  // A point-like area, so that the disc and the halos share one centre.
  const Widget sun = AddArea(screen, "Sun").Size(1).At({0.5f, 0.33f});
  AddBox(sun, "Disc", Rgb(0xFFE2A0)).Rounded().Size(150);
  // The halos overlap, so the glow grows in steps towards the middle: one layer out to 500 across,
  // two within 340, three within 230.
  for (const float diameter : {230.0f, 340.0f, 500.0f}) {
    AddBox(sun, "Halo", Rgb(0xFFD27A, 0.09f)).Rounded().Size(diameter);
  }
  AddJumpers(screen);
  // Added last so that it covers the lower ends of the sky and the sun.
  AddPicture(screen, "Land", "Backdrops/Ridges").Span({0, 0}, {1, 0.44f});
  return screen;
}

void AddLogo(Widget screen) {
  const Widget logo = AddArea(screen, "Logo").Size(760, 330).At({0.5f, 0.87f});
  AddIcon(logo, "Emblem", "Logo").Size(150).At(kTop).Colored(theme::kAccent);
  AddTitle(logo, "Name", "RING<color=#FFB627>FALL</color>")
      .FontSize(128)
      .Height(140)
      .At(kTop, {-6, -152});
  AddHeading(logo, "Motto", Tr("TITLE_MOTTO"))
      .FontSize(24)
      .Height(32)
      .At(kBottom)
      .Get<Text>()
      .Format.Tracking = 0.22f;
}

void AddSpinner(Widget parent, float size) {
  const Widget spinner = AddIcon(parent, "Spinner", "Spinner").Size(size).Colored(theme::kAccent);
  spinner.Add<core::RotateComponent>(Vec3(0, 0, -300));
}

}  // namespace

void AddLoginScreen() {
  const Widget screen = AddBackdrop("LoginScreen");
  AddLogo(screen);
  const Widget status = AddColumn(screen, "Status", 10).Size(520, 90).At(kBottom, {0, 30});
  AddSpinner(status, 44);
  AddHeading(status, "Connecting", Tr("TITLE_CONNECTING")).FontSize(26);
}

core::SceneLoadProgressBarView& AddLoadingScreen() {
  const Widget screen = AddBackdrop("LoadingScreen");
  AddLogo(screen);
  const Widget status = AddColumn(screen, "Status", 10).Size(900, 104).At(kBottom, {0, 22});
  AddHeading(status, "Loading", Tr("TITLE_LOADING")).FontSize(26);
  const BarParts bar = AddBar(status, "ProgressBar");
  bar.Track.Size(560, 18).Bordered(WithAlpha(theme::kText, 0.22f), 1.5f);
  // Sweep sets its anchors as fractions of its parent. The lane, 3 inside the track, keeps the
  // stripe off the border.
  AddBox(AddArea(bar.Track, "Lane").Margin(3), "Sweep", WithAlpha(theme::kAccent, 0.5f))
      .Rounded()
      .Add<Sweep>();
  // Picked once, when the screen is built, and moves on with every 7 seconds of game time. At 30
  // seconds, 30 / 7 gives 4 and the tip is 5; at 42 the remainder is 0 and it is 1 again.
  const int tip = 1 + static_cast<int>(Time::Now() / 7) % kTipCount;
  AddNote(status, "Tip", Tr(fmt::format("TITLE_TIP_{}", tip))).FontSize(20);

  auto& view = screen.Add<core::SceneLoadProgressBarView>();
  view.ProgressBarImage = bar.Fill;
  // Empty until progress is reported through the view.
  view.ProgressBarImage->SetFillAmount(0);
  return view;
}

}  // namespace ringfall::content
