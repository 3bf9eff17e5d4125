/*
 * Tests the battle's clock and its frame rate meter, both driven by updates with chosen times. The
 * clock waits for the room's time, then runs with the engine's and corrects itself on return from
 * a pause. The meter is fed frames of equal length and reports lag to analytics.
 */
#include "core/lifecycle/event_mediator.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "kestrel/scene/time.h"
#include "liveops/analytics/analytics_events.h"
#include "services/network/connection/network_time_provider.h"
#include "testing/engine_test.h"
#include "testing/shared_services_test.h"

namespace ringfall::game {
namespace {

// Zero stands for a room time that is not known yet.
struct RoomClock final : services::INetworkTimeProvider {
  double NetworkTimeToWrapAround() const override { return 0; }
  double NetworkTime() override { return Now; }
  void Dispose() override {}

  double Now = 0;
};

using BattleClock = EngineTest;

TEST_F(BattleClock, StartsWithTheRoomsTimeAndCatchesUpAfterEachPause) {
  const auto room = std::make_shared<RoomClock>();
  const auto mediator = std::make_shared<core::KestrelEventMediator>();
  GameTimeProvider clock(room, mediator);
  clock.Initialize();
  StepSeconds(1);
  mediator->CustomUpdate(kFrame);
  EXPECT_FALSE(clock.IsInitialized());
  EXPECT_EQ(clock.GameTime(), 0);

  room->Now = 500;
  mediator->CustomUpdate(kFrame);
  // On starting, the clock is level with the engine's time and does not jump to the room's 500.
  EXPECT_EQ(clock.GameTime(), Time::Now());
  for (const float away : {40.0f, 50.0f}) {
    room->Now = 500 + away;
    mediator->CustomUpdate(kFrame);
    mediator->OnApplicationPause(false);
    // The gap is measured from the start at 500, not added up: after the second pause it is 50,
    // not 40 + 50.
    EXPECT_NEAR(clock.GameTime() - Time::Now(), away, 0.01f);
  }
}

class BattlePerfomance : public SharedServicesTest {
 protected:
  BattlePerfomance() { _meter.StartPerfomanceCounting(); }

  void RunAt(int fps, float seconds) {
    // RunAt(22, 10) feeds 220 frames of 1/22 s.
    for (int frame = 0; frame < seconds * fps; ++frame) {
      _meter.CustomUpdate(1.0f / fps);
    }
  }

  BattlePerfomanceController _meter{Get<liveops::IAnalyticsEvents>()};
};

TEST_F(BattlePerfomance, ASteadyRateReadsAsItself) {
  EXPECT_EQ(_meter.GetAverageFps(), 0);
  EXPECT_EQ(_meter.GetAveragePing(), 0);
  RunAt(22, 10);
  EXPECT_EQ(_meter.GetAverageFps(), 22);
  EXPECT_EQ(_meter.GetMinFps(), 22);
}

TEST_F(BattlePerfomance, ReportsLagOnlyAfterFiveUnbrokenSeconds) {
  RunAt(15, 4);
  // One second at 25 breaks the slow run, so the 4 s before and the 4 s after do not add up to 8.
  // The 2 s that follow make 6 unbroken seconds, which gives one report.
  RunAt(25, 1);
  RunAt(15, 4);
  EXPECT_TRUE(Reported("tech_problems").empty());
  RunAt(15, 2);
  EXPECT_EQ(Reported("tech_problems").size(), 1u);
}

}  // namespace
}  // namespace ringfall::game
