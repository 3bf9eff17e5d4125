/*
 * Lets interface tests act through the same Input that the game reads. Every gesture comes down to
 * Report() or SetKey(), which post one event and then step the engine, so its effect can be
 * checked when the call returns.
 */
#pragma once

#include "content/kit/widget.h"
#include "kestrel/input/input.h"
#include "testing/engine_test.h"

namespace ringfall {

// An engine with one canvas, `_screen`, and fingers and keys to work it. Each gesture runs a frame.
class UiTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  static Vec2 Middle(content::Widget widget) { return widget.Transform().ScreenRect().Center(); }

  void Down(Vec2 position, int finger = 0) { Report(finger, ETouchPhase::Began, position); }
  void Move(Vec2 position, int finger = 0) { Report(finger, ETouchPhase::Moved, position); }
  void Up(Vec2 position, int finger = 0) { Report(finger, ETouchPhase::Ended, position); }
  // Press and release are stepped separately. The place is fixed beforehand, so a widget that
  // moves when pressed is not followed.
  void Tap(Vec2 position) {
    Down(position);
    Up(position);
  }
  void Tap(content::Widget widget) { Tap(Middle(widget)); }

  void SetKey(EKey key, bool isDown) {
    Input::Current().PostKey(key, isDown);
    StepFrames();
  }
  void Press(EKey key) {
    SetKey(key, true);
    SetKey(key, false);
  }

  // The base class is built before this member, so the engine is there when the screen is added.
  const content::Widget _screen = content::AddScreen("Screen", content::ECanvasOrder::Hud);

 private:
  void Report(int finger, ETouchPhase phase, Vec2 position) {
    Input::Current().PostTouch(finger, phase, position);
    StepFrames();
  }
};

}  // namespace ringfall

// Uses `actual` twice and expands to two statements, so it needs an expression without side
// effects, and braces under an `if`.
#define EXPECT_VEC2(actual, expectedX, expectedY) \
  EXPECT_NEAR((actual).x, expectedX, 0.01);       \
  EXPECT_NEAR((actual).y, expectedY, 0.01)
