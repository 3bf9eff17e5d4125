/*
 * Runs coroutines on a host component and records their progress as letters in a shared trace. The
 * routines are members of a separately owned Actor, so the tests can end them through the host,
 * through the owner or by an exception.
 */
#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

struct Actor : Listener {
  explicit Actor(std::string& trace) : Trace(trace) {}

  Routine Inner() {
    Trace += "b";
    co_await Seconds(1);
    Trace += "c";
  }
  Routine Outer() {
    Trace += "a";
    co_await Inner();
    Trace += "d";
    co_await NextFrame();
    Trace += "e";
  }
  Routine EndOwnLife(Component* host, std::shared_ptr<Actor>* holder) {
    co_await NextFrame();
    // Stopping and dropping the owner take effect only at the next co_await. The rest of this step
    // still runs and uses the actor's Trace, so the actor has to live until then.
    host->StopAllRoutines();
    holder->reset();
    Trace += "still here";
    co_await NextFrame();
    Trace += "too far";
  }
  Routine Fail() {
    co_await NextFrame();
    throw Error("Error. Broken step.");
  }

  std::string& Trace;
};

class RoutineTest : public EngineTest {
 protected:
  // Declared before the actor, which keeps a reference to it.
  std::string _trace;
  std::shared_ptr<Actor> _actor = std::make_shared<Actor>(_trace);
  Component& _host = SceneObject::Create("Host").Add<Component>();
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndWaitsInGameTime) {
  const RoutineHandle routine = _host.StartRoutine(_actor->Outer());
  EXPECT_EQ(_trace, "ab");
  _engine.SetPaused(true);
  StepSeconds(5);
  _engine.SetPaused(false);
  // One second lasts 30 of these frames, and the paused time does not count. The 30th frame
  // finishes Inner and resumes Outer at once, adding "cd" together.
  StepFrames(29);
  EXPECT_EQ(_trace, "ab");
  StepFrames();
  EXPECT_EQ(_trace, "abcd");
  StepFrames();
  EXPECT_EQ(_trace, "abcde");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenItsHostIsDeactivated) {
  _host.StartRoutine(_actor->Outer());
  _host.Object().SetActive(false);
  // Reactivating the host does not revive the routine, so each of the two starts leaves only "ab".
  _host.Object().SetActive(true);
  StepSeconds(2);
  _host.StartRoutine(_actor->Outer());
  _actor.reset();
  StepSeconds(2);
  EXPECT_EQ(_trace, "abab");
}

TEST_F(RoutineTest, MayStopItselfAndDropItsOwner) {
  const std::weak_ptr<Actor> weak = _actor;
  _host.StartRoutine(_actor->EndOwnLife(&_host, &_actor));
  StepFrames(3);
  EXPECT_EQ(_trace, "still here");
  EXPECT_TRUE(weak.expired());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  ExpectError("Broken step");
  _host.StartRoutine(_actor->Fail());
  _host.StartRoutine(_actor->Outer());
  StepSeconds(2);
  EXPECT_EQ(CountLogged("Broken step"), 1);
  EXPECT_EQ(_trace, "abcde");
}

}  // namespace
}  // namespace kestrel
