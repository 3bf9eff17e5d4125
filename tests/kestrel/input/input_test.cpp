/*
 * Checks how events posted by the window become the state that a frame sees. Events wait until the
 * next frame, which is why each test posts first, steps and then looks. A press and its release
 * never merge into nothing: they are spread over two frames.
 */
#include "kestrel/input/input.h"

#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

using enum ETouchPhase;

class InputTest : public EngineTest {
 protected:
  // Steps one frame and returns its first touch, or one with finger -1 if there is none.
  Touch NextTouch() {
    StepFrames();
    return _input.Touches().empty() ? Touch{.FingerId = -1} : _input.Touches().front();
  }

  // Both events are posted together, so the first step shows the press and NextTouch the release,
  // whose count is returned.
  int TapCountAt(Vec2 position) {
    _input.PostTouch(0, Began, position);
    _input.PostTouch(0, Ended, position);
    StepFrames();
    return NextTouch().TapCount;
  }

  Input& _input = Input::Current();
};

TEST_F(InputTest, PressesShorterThanAFrameAreSeenWhole) {
  _input.PostTouch(3, Began, {10, 10});
  _input.PostTouch(3, Moved, {12, 10});
  _input.PostTouch(3, Ended, {15, 10});
  _input.PostKey(EKey::Space, true);
  _input.PostKey(EKey::Space, false);

  EXPECT_EQ(NextTouch().Phase, Began);
  EXPECT_TRUE(_input.WentDown(EKey::Space) && _input.IsHeld(EKey::Space));
  const Touch last = NextTouch();
  EXPECT_EQ(last.Phase, Ended);
  // From 10 to 15: the movement in between is folded into the last touch.
  EXPECT_EQ(last.Delta, Vec2(5, 0));
  EXPECT_TRUE(_input.WentUp(EKey::Space));
  EXPECT_EQ(NextTouch().FingerId, -1);
}

TEST_F(InputTest, CountsQuickTapsOnOneSpotAndTimesSamples) {
  EXPECT_EQ(TapCountAt({100, 100}), 1);
  // Five units away still counts as the same spot, 300 do not, and after a second's wait the count
  // starts again.
  EXPECT_EQ(TapCountAt({105, 100}), 2);
  EXPECT_EQ(TapCountAt({400, 100}), 1);
  StepSeconds(1);
  EXPECT_EQ(TapCountAt({400, 100}), 1);

  _input.PostTouch(0, Began, {});
  StepFrames(3);
  _input.PostTouch(0, Moved, {6, 0});
  // The press was seen in the first of the three frames, and the move comes three frames after it.
  EXPECT_NEAR(NextTouch().SampleInterval, 3 * kFrame, 1e-4);
}

TEST_F(InputTest, TheMouseIsAFingerUnlessItIsCaptured) {
  _input.SetPointerLock(true);
  _input.PostMouseMove({5, 5}, {3, -2});
  _input.PostMouseButton(EKey::MouseLeft, true, {5, 5});
  // While the pointer is locked the button acts as a key and makes no touch.
  EXPECT_EQ(NextTouch().FingerId, -1);
  EXPECT_TRUE(_input.IsHeld(EKey::MouseLeft));
  EXPECT_EQ(_input.PointerDelta(), Vec2(3, -2));

  _input.PostMouseButton(EKey::MouseLeft, false, {5, 5});
  _input.PostKey(EKey::Alt, true);
  // Alt must take effect in a frame of its own before the click, which then becomes a touch and no
  // longer a key.
  StepFrames();
  _input.PostMouseButton(EKey::MouseLeft, true, {5, 5});
  EXPECT_EQ(NextTouch().FingerId, Input::kMouseFinger);
  EXPECT_FALSE(_input.IsHeld(EKey::MouseLeft));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  _input.PostKey(EKey::W, true);
  _input.PostTouch(0, Began, {});
  StepFrames();
  _input.PostFocus(false);
  EXPECT_EQ(NextTouch().Phase, Canceled);
  EXPECT_FALSE(_input.IsHeld(EKey::W));
}

// The window may have missed the release of a key held into a new scene, or the key may still be
// down: only the keyboard's next report about it can tell.
TEST_F(InputTest, ANewSceneStartsWithTheKeysUpUntilTheKeyboardReportsThemDown) {
  // The new scene is empty, as only the change of scene matters.
  Scenes::Current().Register("Next", [] {});
  _input.PostKey(EKey::D, true);
  _input.PostKey(EKey::W, true);
  StepFrames();
  Scenes::Current().Load("Next");
  StepFrames();
  EXPECT_FALSE(_input.IsHeld(EKey::D) || _input.IsHeld(EKey::W));
  // The keys read as up, but no release is announced for them.
  EXPECT_FALSE(_input.WentUp(EKey::D));

  _input.PostKey(EKey::D, true);
  _input.PostKey(EKey::W, false);
  StepFrames();
  EXPECT_TRUE(_input.IsHeld(EKey::D));
  EXPECT_FALSE(_input.WentDown(EKey::D)) << "A key held all along is no new press";
  // W was already taken as up, so its late release is not announced either.
  EXPECT_FALSE(_input.IsHeld(EKey::W) || _input.WentUp(EKey::W));

  _input.PostKey(EKey::W, true);
  StepFrames();
  EXPECT_TRUE(_input.WentDown(EKey::W));
}

}  // namespace
}  // namespace kestrel
