/*
 * Drives timed animations, a canvas fader and an angle rotator against one box that the fixture
 * puts on the screen for each test. A test sets its subject up, advances simulated time in fixed
 * steps and compares the box's colour, scale, alpha or the rotator's angle with the value due at
 * that moment.
 */
#include "content/kit/panels.h"
#include "core/animations/oscillation_animation.h"
#include "core/animations/transform_rotator.h"
#include "core/ui/canvas_group_fader.h"
#include "testing/ui_test.h"

namespace ringfall::core {
namespace {

class AnimationsTest : public UiTest {
 protected:
  const content::Widget _box = content::AddBox(_screen, "Box", Color(1));
};

TEST_F(AnimationsTest, AlphaPulsesDownAndBack) {
  auto& pulse = _box.Add<ChangeAlphaAnimation>();
  pulse.Target = _box;
  pulse.MinAlpha = 0.2f;
  pulse.Play();
  // Samples lie one second apart: the alpha is due at its minimum of 0.2 after the first, back at
  // 1 after the second and at 0.2 again after the third.
  for (const float expected : {0.2f, 1.0f, 0.2f}) {
    StepSeconds(1);
    EXPECT_NEAR(pulse.Target->GetColor().a, expected, 0.1);
  }
}

TEST_F(AnimationsTest, AWobbleAlwaysReturnsToTheScaleBeforeIt) {
  _box.Object().SetLocalScale(Vec3(2));
  auto& wobble = _box.Add<OscillationAnimation>();
  wobble.TransformTarget = _box;
  wobble.Stop();
  for (int i = 0; i < 2; ++i) {
    // The second Play comes without a Stop, while the box is off its scale. The final Stop must
    // still bring back 2, not the scale found at that moment.
    wobble.Play();
    StepSeconds(0.6f);
    EXPECT_NE(_box.Object().LocalScale(), Vec3(2));
  }
  wobble.Stop();
  EXPECT_EQ(_box.Object().LocalScale(), Vec3(2));
}

TEST_F(AnimationsTest, AnOfferWobblesThenFlashesAndStopsAtRest) {
  auto& offer = _screen.Add<OfferwallPanelAnimation>();
  offer.Targets = {_box};
  offer.TransformScale = _box;
  offer.Play();
  EXPECT_NE(_box.Object().LocalScale(), Vec3(1));
  offer.Stop();
  EXPECT_EQ(_box.Object().LocalScale(), Vec3(1));

  offer.Play();
  StepSeconds(4.5f);
  EXPECT_NEAR(_box.Get<Image>().Tint().g, 0.5, 0.1);
}

TEST_F(AnimationsTest, TheFaderSwitchesTouchesAtOnceAndAlphaOverTime) {
  CanvasGroup& group = _box.Hidden().Get<CanvasGroup>();
  CanvasGroupFader fader(group);
  fader.Show(0.5f);
  EXPECT_TRUE(group.IsInteractable() && group.BlocksTouches());
  // A fade of 0.5 s in steps of 0.1 s adds 0.2 a step. The sixth step checks that the alpha stays
  // at 1.
  for (const float expected : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}) {
    fader.CustomUpdate(0.1f);
    EXPECT_FLOAT_EQ(group.Alpha(), expected);
  }
  fader.Hide();
  fader.CustomUpdate(0.07f);
  EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(AnimationsTest, TheRotatorClampsWrapsAndReadsItsAngleBack) {
  TransformRotator pitch(_box.Object(), -kRight, true);
  pitch.SetClamp(-30, 15);
  _box.Object().SetLocalRotation(pitch.Rotate(20));
  // Rotate(20) was held to 15 and given to the box. This call moves only the rotator's own angle,
  // so UpdateAngles reads 15 back from the box.
  pitch.Rotate(-100);
  EXPECT_EQ(pitch.Angle(), -30);
  pitch.UpdateAngles();
  EXPECT_NEAR(pitch.Angle(), 15, 0.01);

  TransformRotator yaw(_box.Object(), kUp, false);
  // The fourth step would reach 400, but the angle starts again at 0 and does not carry the extra
  // 40.
  for (const float expected : {100, 200, 300, 0}) {
    yaw.Rotate(100);
    EXPECT_EQ(yaw.Angle(), expected);
  }
}

}  // namespace
}  // namespace ringfall::core
