/*
 * Drives an on-screen stick and a held button with fingers and keys, and checks the virtual axes,
 * the knob and the pressed state that follow. The fixture assembles both controls on one screen,
 * the tests send input to them, and Axes() reads the two stick axes back by name. The last
 * argument of Down, Move and Up tells the fingers apart where two are in play.
 */
#include "content/kit/buttons.h"
#include "content/screens/stick.h"
#include "core/ui/custom_button.h"
#include "kestrel/scene/scenes.h"
#include "testing/ui_test.h"

namespace ringfall::core {
namespace {

using namespace content;

class StickTest : public UiTest {
 protected:
  StickTest() {
    Scenes::Current().Assemble([this] {
      _stick = AddStick(_screen, "Stick");
      _trigger = AddHeldButton(_screen, "Fire", "Fire", 100).At(kBottomLeft, {0, 300}).Key(EKey::F);
    });
  }

  static Vec2 Axes() {
    const VirtualAxes& axes = Input::Current().Axes();
    return {axes.Get("Horizontal"), axes.Get("Vertical")};
  }

  // Must lie on the Fire button, which is placed at (0, 300).
  const Vec2 _onTrigger{50, 350};
  Handle<StickController> _stick;
  Handle<CustomButton> _trigger;
};

TEST_F(StickTest, TwoFingersWorkTheStickAndTheTriggerAtOnce) {
  const Vec2 rest = _stick->StickCenter->ScreenPosition();
  Down({200, 100}, 0);
  Down(_onTrigger, 1);
  Move({250, 300}, 0);
  // The finger went (50, 200), a length of 206.16, so the direction is (0.2425, 0.9701). The knob
  // stops 100 from the first touch: 200 + 24.25 and 100 + 97.01.
  EXPECT_VEC2(Axes(), 0.2425, 0.9701);
  EXPECT_VEC2(_stick->StickCenter->ScreenPosition(), 224.25, 197.01);
  EXPECT_TRUE(_trigger->IsButtonPressed());

  Up({250, 300}, 0);
  EXPECT_EQ(Axes(), Vec2(0));
  EXPECT_EQ(_stick->StickCenter->ScreenPosition(), rest);
  EXPECT_FLOAT_EQ(_stick->SkickGraphics[0]->Tint().a, 0.3f);
  EXPECT_TRUE(_trigger->IsButtonPressed());
  Up(_onTrigger, 1);
  EXPECT_FALSE(_trigger->IsButtonPressed());
}

TEST_F(StickTest, ReportsADoubleTapAndTheNextTouchButNotUnderAButton) {
  std::vector<bool> reports;
  _stick->SetOnDoubleTapAction({this, [&](bool isStart) { reports.push_back(isStart); }});
  _stick->SetOverlappingButtons({_trigger});
  Tap(Vec2(200, 100));
  Tap(Vec2(200, 100));
  // The tap on the overlapping button adds no report; the next touch elsewhere then adds the
  // false.
  Tap(_onTrigger);
  EXPECT_EQ(reports, std::vector{true});
  Down({300, 100});
  EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(StickTest, DisablingTakesTheAxesAway) {
  Down({200, 100});
  Move({300, 100});
  _stick->SetEnabled(false);
  // A missing axis reads as zero, so Axes() alone could not tell it from a stick at rest.
  EXPECT_FALSE(Input::Current().Axes().IsRegistered("Horizontal"));
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(StickTest, AKnobPushedByAKeyIsBackAtRestWhenTheStickComesBack) {
  const Vec2 rest = _stick->StickCenter->ScreenPosition();
  SetKey(EKey::D, true);
  ASSERT_NE(_stick->StickCenter->ScreenPosition(), rest);
  _stick->SetEnabled(false);
  SetKey(EKey::D, false);
  _stick->SetEnabled(true);
  StepFrames();
  EXPECT_EQ(_stick->StickCenter->ScreenPosition(), rest);
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(StickTest, HeldKeysLetGoWhenAWindowCoversTheControls) {
  SetKey(EKey::W, true);
  SetKey(EKey::D, true);
  SetKey(EKey::F, true);
  // Two keys together are scaled to length one: 1 / sqrt(2) is 0.707 on each axis.
  EXPECT_VEC2(Axes(), 0.707, 0.707);
  EXPECT_TRUE(_trigger->IsButtonPressed());

  AddScreen("Window", ECanvasOrder::Windows).Blocking();
  StepFrames();
  EXPECT_EQ(Axes(), Vec2(0));
  EXPECT_FALSE(_trigger->IsButtonPressed());
}

TEST_F(StickTest, AHoldThatWasInterruptedNeedsANewPress) {
  Down(_onTrigger);
  _trigger->SetInteractable(false);
  EXPECT_FALSE(_trigger->IsButtonPressed());
  _trigger->SetInteractable(true);
  // The finger is still down here, yet the button must not take up the old press again.
  EXPECT_FALSE(_trigger->IsButtonPressed());
}

}  // namespace
}  // namespace ringfall::core
