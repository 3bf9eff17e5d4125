/*
 * Covers the life of scene objects and of whole engines: the order of component callbacks,
 * parenting, background loading, random seeds and the lock on a data folder. Tracer writes its
 * callbacks into a string for comparison, and Wanderer turns random numbers into a position that
 * two engines can be compared by. Tests named Engines build their own engines instead of using the
 * fixture's.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "kestrel/scene/scenes.h"
#include "kestrel/scene/template.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

class Tracer final : public Component {
 public:
  explicit Tracer(std::string& trace) : _trace(trace) {}

 private:
  void Wake() override { _trace += "wake "; }
  void OnEnable() override { _trace += "enable "; }
  void Start() override { _trace += "start "; }
  void FixedStep(float) override { _trace += "fixed "; }
  void Update(float) override { _trace += "update "; }
  void LateUpdate(float) override { _trace += "late "; }
  void OnDisable() override { _trace += "disable "; }
  void OnDestroy() override { _trace += "destroy "; }

  std::string& _trace;
};

struct Wanderer final : Component {
  void Update(float deltaTime) override {
    // Draws from the current engine's generator, so the path depends on which engine is current
    // while it steps.
    Object().SetPosition(Object().Position() + Random::Current().InsideUnitSphere() * deltaTime);
  }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentHearsItsLifeInOrderAndDiesAtTheEndOfTheFrame) {
  std::string trace;
  const Template made("Thing", [&](SceneObject& object) {
    object.AddChild("Part").Add<Tracer>(trace);
    trace += "built ";
  });
  const Handle thing = &made.Instantiate();
  const Handle tracer = thing->GetInChildren<Tracer>();
  // Destruction waits for the end of the frame, so the component still goes through a full first
  // frame. Destroying its parent object as well must not repeat the last callbacks.
  tracer->Destroy();
  thing->Destroy();
  EXPECT_TRUE(thing);
  StepFrames();
  EXPECT_EQ(trace, "built wake enable start fixed update late disable destroy ");
  EXPECT_FALSE(thing || tracer);
  EXPECT_THROWS_TEXT(thing->Name(), "missing or was destroyed");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  auto& parent = SceneObject::Create("Parent");
  parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  auto& child = SceneObject::Create("Child");
  child.SetPosition({5, 2, 3});
  child.SetParent(&parent);
  // The child lies 4 along world x from the parent. A yaw of 90 turns the parent's z onto that
  // axis and the scale of 2 halves the distance, giving (0, 0, 2).
  EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
  parent.SetPosition({});
  EXPECT_LT(Distance(child.Position(), Vec3(4, 0, 0)), 1e-5f);
  // A parent cannot become the child of its own child, as that would close a loop.
  EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(SceneTest, ABackgroundLoadWaitsForActivationAndSparesPersistentObjects) {
  Scenes& scenes = Scenes::Current();
  scenes.Register("Next", [] { SceneObject::Create("New"); }, {[] {}, [] {}});
  const Handle old = &SceneObject::Create("Old");
  const Handle kept = &SceneObject::Create("Kept");
  kept->MakePersistent();
  const auto load = scenes.LoadInBackground("Next");
  // Holds the finished load at its ready mark, with the old scene still alive, until activation is
  // allowed.
  load->AllowActivation = false;
  StepFrames(10);
  EXPECT_EQ(load->Progress, SceneLoad::kReadyProgress);
  EXPECT_TRUE(old);
  load->AllowActivation = true;
  StepFrames();
  EXPECT_TRUE(load->IsDone && kept && !old && scenes.FindObject("New"));
}

TEST(Engines, StepSideBySideAndRepeatFromASeed) {
  std::vector<std::unique_ptr<Engine>> engines;
  std::vector<Handle<SceneObject>> walkers;
  for (const std::uint64_t seed : {7, 8, 7}) {
    engines.push_back(std::make_unique<Engine>(EngineOptions{.Seed = seed}));
    walkers.emplace_back(SceneObject::Create("Walker"))->Add<Wanderer>();
  }
  for (int frame = 0; frame < 300; ++frame) {
    // The engines take turns, 100 steps each. If they shared one generator, the two with seed 7
    // would draw different numbers and drift apart.
    engines[frame % engines.size()]->Step(0.03f);
  }
  EXPECT_EQ(walkers[0]->Position(), walkers[2]->Position());
  EXPECT_NE(walkers[0]->Position(), walkers[1]->Position());
  EXPECT_EQ(Scenes::Current().Roots().size(), 1u);
}

TEST(Engines, RefuseADataFolderThatCannotBeWritten) {
  // On Linux, /proc does not let a process create folders in it.
  EXPECT_THROWS_TEXT(Engine({.DataFolder = "/proc/nowhere"}), "cannot be written");
}

// Two games on one folder would each write the profile whole, and the last one would win.
TEST(Engines, KeepASecondGameOutOfTheirDataFolderWhileTheyRun) {
  const TempFolder folder;
  const std::string inUse =
      fmt::format("Error. The data folder {} is in use by another game.", folder.Path().string());
  {
    const Engine first({.DataFolder = folder.Path()});
    EXPECT_THROWS_TEXT(Engine({.DataFolder = folder.Path()}), inUse);

    // A second process checks that the folder is guarded between processes too, not just within
    // this one. Its exit code reports the result: 0 for the expected refusal, 2 for another error,
    // 1 if the engine started.
    const pid_t other = fork();
    if (other == 0) {
      try {
        const Engine second({.DataFolder = folder.Path()});
      } catch (const std::exception& exception) {
        // _exit skips destructors and exit handlers, so the child does not tear down its copy of
        // the first engine or go on with the parent's tests.
        _exit(exception.what() == inUse ? 0 : 2);
      }
      _exit(1);
    }
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  // The first engine is gone by now, so the folder must be free again; a throw here would fail the
  // test.
  const Engine next({.DataFolder = folder.Path()});
}

}  // namespace
}  // namespace kestrel
