/*
 * Checks a screenshot tool, a quit key, an event aggregator and a tracker of model data. The
 * screenshot tests press keys and let time pass on an offscreen display, then load the written
 * pictures back to check their size and alpha. The aggregator and tracker tests also check that
 * neither keeps the objects handed to it alive.
 */
#include "core/developer/model_data_tracker.h"
#include "core/developer/quit_on_escape.h"
#include "core/developer/screen_shoot.h"
#include "core/events/event_aggregator.h"
#include "core/timers/timer_controller.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/renderer.h"
#include "testing/ui_test.h"

namespace ringfall::core {
namespace {

// The folder is a base so that it is there before the engine.
class ScreenShootTest : protected TempFolder, public UiTest {
 protected:
  ScreenShootTest() : UiTest({.Display = EDisplay::Offscreen, .DataFolder = Path()}) {
    ExpectError(".png");
    Renderer::Current().SetScreenSize({64, 36});
    _shoot.Object().Add<Camera>();
    _shoot.Name = "Shot";
  }

  Picture Saved(std::string_view name) const { return LoadPicture(Path() / name); }

  // Members are built after the base classes and before the constructor body, so the engine is
  // already there for this object and the body may use it.
  ScreenShoot& _shoot = SceneObject::Create("Camera").Add<ScreenShoot>();
};

TEST_F(ScreenShootTest, ShootsAtTheStartByKeyAndByTimer) {
  _shoot.ScreenOnStart = true;
  StepFrames();
  EXPECT_EQ(Saved("Shot_0.png").At(0, 0).a, 255);

  // Quality multiplies the screen size, so a width of 64 gives a picture 128 wide. With
  // transparency on, a pixel that nothing covers has alpha 0 where the first shot had 255.
  _shoot.Quality = 2;
  _shoot.TransparencyCapture = true;
  Press(EKey::Space);
  EXPECT_EQ(Saved("Shot_1.png").Width, 128);
  EXPECT_EQ(Saved("Shot_1.png").At(0, 0).a, 0);

  // F11 starts the timer and a second press stops it. Two shots exist already, so an index of 4
  // means that the timer took two in 2.5 s and none in the 2 s after it was stopped.
  Press(EKey::F11);
  StepSeconds(2.5f);
  Press(EKey::F11);
  StepSeconds(2);
  EXPECT_EQ(_shoot.index, 4);
}

TEST_F(ScreenShootTest, ShowsEachObjectAloneAndThenStops) {
  _shoot.PoolObjectTransparency = true;
  _shoot.go = {SceneObject::Create("Hat"), SceneObject::Create("Boot")};
  // There is one press more than there are objects. The third must neither take a picture nor hide
  // the last object, so the index stays at 2.
  for (int presses = 0; presses < 3; ++presses) {
    Press(EKey::Space);
  }
  EXPECT_EQ(Saved("Hat.png").Width, Saved("Boot.png").Width);
  EXPECT_FALSE(_shoot.go[0]->IsActiveSelf());
  EXPECT_TRUE(_shoot.go[1]->IsActiveSelf());
  EXPECT_EQ(_shoot.index, 2);
}

using QuitOnEscapeTest = UiTest;

TEST_F(QuitOnEscapeTest, OnlyEscapeQuits) {
  SceneObject::Create("Quit").Add<QuitOnEscapeOrBack>();
  Press(EKey::Enter);
  EXPECT_FALSE(_engine.HasQuit());
  SetKey(EKey::Escape, true);
  EXPECT_TRUE(_engine.HasQuit());
}

struct Scribe final : ISubscriber<int>, ISubscriber<char> {
  Scribe(std::string& page, char mark) : Page(page), Mark(mark) {}
  void OnEvent(const int& number) override { Page += Mark + std::to_string(number); }
  // The braces append two characters. Adding Mark and letter together would give a single number
  // instead.
  void OnEvent(const char& letter) override { Page += {Mark, letter}; }

  std::string& Page;
  char Mark;
};

TEST(EventAggregator, ReachesLiveSubscribersOfTheEventsTypeInOrder) {
  std::string page;
  auto first = std::make_shared<Scribe>(page, 'A');
  const auto second = std::make_shared<Scribe>(page, 'B');
  EventAggregator events;
  events.Subscribe(first);
  events.Subscribe(second);
  events.Publish(1);
  // Nobody subscribes to float, and the value must not be converted for the int subscribers.
  events.Publish(0.5f);
  // This drops the only owner of the first subscriber. The aggregator must not keep it alive, so
  // 'x' reaches B alone.
  first.reset();
  events.Publish('x');
  events.Dispose();
  events.Publish(2);
  EXPECT_EQ(page, "A1B1Bx");
}

using ModelDataTrackerTest = EngineTest;

TEST_F(ModelDataTrackerTest, KeepsNothingAlive) {
  const auto timer = std::make_shared<TimerInfo>();
  ModelDataTracker::DrawModel("Timers", "Reload", {{"Timer", timer}});
  EXPECT_TRUE(ModelDataTracker::Instance().GetModelDatas().empty());
  // A count of 1 shows that the test's own pointer is the only one left after the call.
  EXPECT_EQ(timer.use_count(), 1);
}

}  // namespace
}  // namespace ringfall::core
