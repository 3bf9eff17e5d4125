/*
 * Checks a countdown that clients of a room share by way of one published start time, and the
 * label that shows the seconds left. The fake room serves as both the property store and the
 * clock, so a test moves time by changing Now and then calling Update or Resume. The time left is
 * the length less the clock's distance from the start, and the timer reports it through its two
 * events.
 */
#include "game/modes/round/room_countdown.h"

#include <cmath>

#include "game/modes/round/game_time_view.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "services/network/connection/network_time_provider.h"
#include "services/network/properties/network_properties.h"
#include "testing/engine_test.h"

namespace ringfall::game {
namespace {

using services::NetworkValue;

// One object plays both roles, so the start written by a master and the clock it is measured
// against belong together. Change subscriptions are ignored, and the countdown has to read the
// values itself.
struct FakeRoom final : services::INetworkProperties, services::INetworkTimeProvider {
  bool LocalPlayerIsMaster() const override { return IsMaster; }
  void SetProperty(const std::string& key, NetworkValue value) override { Values[key] = value; }
  NetworkValue GetProperty(const std::string& key) const override { return Values[key]; }
  void SubscribeChangeProperty(const std::string&, Delegate<>) override {}
  void UnSubscribeChangeProperty(const std::string&, const Delegate<>&) override {}
  void ClearProperties() override {}
  double NetworkTimeToWrapAround() const override { return 1e6; }
  double NetworkTime() override { return Now; }
  void Dispose() override {}

  bool IsMaster = false;
  double Now = 100;
  // Mutable because GetProperty is const while operator[] adds a null value for a key that is not
  // there.
  mutable std::map<std::string, NetworkValue> Values;
};

class RoomCountdownTest : public EngineTest {
 protected:
  RoomCountdownTest() {
    // Both handlers are in place before Begin, so the very first report is recorded.
    _countdown.Timer.OnTimeChange.Add(this, [this](int seconds) { _reports.push_back(seconds); });
    _countdown.Timer.OnTimeComplited.Add(this, [this] { ++_completions; });
  }

  void Begin(bool isMaster) {
    _room->IsMaster = isMaster;
    _countdown.Begin(60, 10);
  }

  // The clock moves before each update, as the update reads it. Steps of 0.5 are exact in binary,
  // so the sums can be compared for equality.
  void Pass(float seconds) {
    for (float passed = 0; passed < seconds; passed += 0.5f) {
      _room->Now += 0.5;
      _countdown.Update(0.5f);
    }
  }

  float Left() const { return _countdown.Timer.CurrentTime(); }

  // Declared before _countdown, whose initializer already uses it.
  std::shared_ptr<FakeRoom> _room = std::make_shared<FakeRoom>();
  RoomCountdown _countdown{_room, _room, "start"};
  std::vector<int> _reports;
  int _completions = 0;
};

// The first update publishes the start, at 100.5. After 49.5 seconds the clock shows 149.5 and 11
// seconds are left, so the room is still open; one second later 10 are left and "C4" is set. The
// 61 reports are the seconds from 60 down to 0.
TEST_F(RoomCountdownTest, TheMasterPublishesTheStartClosesTheRoomAndCompletesOnce) {
  Begin(true);
  Pass(49.5f);
  EXPECT_EQ(_room->Values["start"].Or(0.f), 100.5f);
  EXPECT_TRUE(_room->Values["C4"].IsNull());
  Pass(1);
  EXPECT_EQ(_room->Values["C4"].Or(std::string()), "TRUE");
  Pass(20);
  EXPECT_EQ(_completions, 1);
  EXPECT_EQ(_reports.size(), 61u);
  EXPECT_EQ(_reports.back(), 0);
}

TEST_F(RoomCountdownTest, OthersKeepWaitingForAValidStart) {
  Begin(false);
  // A missing value, an integer and a NaN are each refused; the same 90 is accepted below once it
  // is a float.
  for (const auto& junk : {NetworkValue(), NetworkValue(90), NetworkValue(NAN)}) {
    _room->Values["start"] = junk;
    Pass(2);
    EXPECT_TRUE(_reports.empty());
  }
  // Twelve updates meet these values, yet only two messages are logged.
  EXPECT_EQ(CountLogged("is not a valid time"), 2);
  _room->Values["start"] = 90.f;
  Pass(2);
  // The clock stands at 108, 18 seconds after the start, although the wait for a valid start took
  // six of them.
  EXPECT_EQ(Left(), 42);
}

TEST_F(RoomCountdownTest, AMasterThatFindsAStartCountsFromIt) {
  _room->Values["start"] = 80.f;
  Begin(true);
  Pass(0.5f);
  // The master keeps the start it finds instead of publishing its own.
  EXPECT_EQ(_room->Values["start"].Or(0.f), 80);
  EXPECT_NEAR(Left(), 39.5f, 0.5f);
}

// The engine does not catch up on a long frame, as after a hitch: the time left still follows the
// shared clock, so that this client ends with the others.
TEST_F(RoomCountdownTest, ALongFrameLeavesNoClientBehind) {
  for (const bool isMaster : {true, false}) {
    _room->Values["start"] = 100.f;
    Begin(isMaster);
    Pass(2);
    _room->Now += 1;
    // The update is told of a third of a second while the clock has moved a whole one.
    _countdown.Update(1.f / 3);
    EXPECT_EQ(Left(), 60 - (_room->Now - 100)) << isMaster;
  }
}

TEST_F(RoomCountdownTest, WhoeverComesAfterTheEndCompletesAtOnce) {
  _room->Values["start"] = 1.f;
  Begin(false);
  Pass(10);
  // The start lies about 99 seconds back, beyond the length of 60, so no other second is shown,
  // and the later updates do not complete again.
  EXPECT_EQ(_reports, std::vector{0});
  EXPECT_EQ(_completions, 1);
}

TEST_F(RoomCountdownTest, ResumingCatchesUpUnlessTheStartIsGone) {
  Begin(true);
  Pass(0.5f);
  _room->Now += 20;
  _countdown.Resume();
  // The start is 100.5 and the clock 120.5, so 20 of the 60 seconds have gone.
  EXPECT_EQ(Left(), 40);
  // With no start to measure from, Resume leaves the time as it was.
  _room->Values.clear();
  _room->Now += 20;
  _countdown.Resume();
  EXPECT_EQ(Left(), 40);
}

// Starts that no clock of the room can have shown, whether they come from a master's slip or from
// its lie: the round that follows lasts its length at most, a pause in it included, shows no more,
// and ends.
TEST_F(RoomCountdownTest, AStartFromTheRoomLeavesARoundOfItsLengthAtMost) {
  constexpr float kRound = 60;
  constexpr float kPaused = 20;
  // The clock begins at 100, so 130 is a start still to come; the other two are far beyond what it
  // could reach.
  for (const float start : {3e38f, -3e38f, 130.f}) {
    const auto room = std::make_shared<FakeRoom>();
    room->Values["start"] = start;
    RoomCountdown countdown{room, room, "start"};
    int shown = 0;
    std::optional<double> begun;
    std::optional<double> ended;
    countdown.Timer.OnTimeChange.Add(this, [&](int seconds) {
      shown = std::max(shown, seconds);
      // Keeps the clock of the first report only.
      begun = begun.value_or(room->Now);
    });
    countdown.Timer.OnTimeComplited.Add(this, [&] { ended = room->Now; });
    countdown.Begin(kRound, 10);
    // The limit of 1000 stops the loop if the countdown never completes.
    while (!ended && room->Now < 1000) {
      room->Now += 0.5;
      countdown.Update(0.5f);
      // Halfway through, the clock jumps 20 seconds without updates. These count towards the
      // round's 60.
      if (begun && room->Now == *begun + kRound / 2) {
        room->Now += kPaused;
        countdown.Resume();
      }
    }
    EXPECT_LE(shown, kRound) << start;
    EXPECT_TRUE(begun && ended) << start;
    // A round that never ended counts as infinite and fails here.
    EXPECT_LE(ended.value_or(INFINITY) - begun.value_or(0), kRound) << start;
  }
}

using GameTimeViewTest = EngineTest;

TEST_F(GameTimeViewTest, FlashesAndShakesOnlyWhenWarnedAndComesBackToRest) {
  Handle<GameTimeView> view;
  Template("Clock", [&](SceneObject& object) {
    view = object.Add<GameTimeView>();
    view->TimerText = object.AddChild("Time").Add<Text>();
    view->TimerTextAnim = object.AddChild("Flash").Add<Text>();
  }).Instantiate();
  // The builder fills in view, so the label can be reached only once the object has been made.
  const Text& label = *view->TimerText;

  view->SetText(5, 7);
  EXPECT_EQ(label.GetText(), "5:07");
  EXPECT_EQ(label.GetColor(), view->ColorDefault);

  view->SetAnimationLevel(2);
  view->SetText(0, 5);
  EXPECT_EQ(label.GetColor(), view->ColorAnim);
  EXPECT_NE(label.Object().LocalPosition(), Vec3(0));
  // The shake has died down after 1.1 seconds, and the label is back exactly where it was.
  StepSeconds(1.1f);
  EXPECT_EQ(label.Object().LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace ringfall::game
