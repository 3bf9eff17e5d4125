/*
 * Runs the demo components in simulated scenes: pool spawners, a weapon that changes sockets,
 * exploding barrels and a zooming scope. Each test builds its objects in code, steps time so that
 * the components act, and then reads the resulting positions, counts and handles. The helpers
 * supply empty templates and balls with colliders.
 */
#include "core/demos/aim_script.h"
#include "core/demos/explosive_barrel.h"
#include "core/demos/pool_demos.h"
#include "core/demos/switch_weapons_socket.h"
#include "kestrel/animation/animator.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/model.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"
#include "testing/ui_test.h"

namespace ringfall::core {
namespace {

using DemosTest = UiTest;

// The build function adds nothing, because the tests need only that an instance exists, in some
// cases found by the template's name.
std::shared_ptr<Template> Blank(std::string name) {
  return std::make_shared<Template>(std::move(name), [](SceneObject&) {});
}

// Balls are placed on the x axis, so the distance between two of them is the difference of their x
// values.
SceneObject& AddBall(std::string tag, float x) {
  SceneObject& ball = SceneObject::Create("Ball");
  ball.SetTag(std::move(tag));
  ball.SetPosition({x, 0, 0});
  ball.Add<SphereCollider>();
  return ball;
}

Handle<ExplosiveBarrelScript> AddBarrel(float x) {
  auto& barrel = AddBall("ExplosiveBarrel", x).Add<ExplosiveBarrelScript>();
  barrel.explosionTemplate = Blank("Explosion");
  barrel.destroyedBarrelTemplate = Blank("Wreck");
  return barrel;
}

TEST_F(DemosTest, TheDemoSceneCountsItsSpawnsAndTakesThemBack) {
  const auto crate = Blank("Crate");
  // The pool holds three instances and may not grow, so the counter has to stand at 3/3 however
  // long the scene goes on spawning.
  const Pool& pool = PoolsManager::AddPool(crate, 3, false);
  SceneObject::Create("Demo").Add<DemoScene>().templates = {crate};
  StepFrames();
  std::vector<ImmediateGui::Item> shown;
  // Each pass overwrites the copy, so the test sees the items drawn last: the counter is the first
  // of them and the button to tap is the last.
  Ui::Current().OnImmediatePass.Add(this, [&](ImmediateGui& gui) { shown = gui.Items(); });
  StepSeconds(2);
  EXPECT_EQ(shown.front().Words, "Spawned: 3/3");

  Tap(shown.back().Area.Center());
  EXPECT_LE(pool.spawnedCount(), 1);
}

TEST_F(DemosTest, ThePoolSpawnerOutgrowsItsPool) {
  SceneObject::Create("Spawner").Add<PoolSpawner>(Blank("Crate"));
  StepFrames();
  const Pool& pool = *PoolsManager::Instance().Item("Crate");
  EXPECT_EQ(pool.totalCount(), 100);
  // The pool starts with 100 instances, so a spawned count above 100 can be reached only if it has
  // grown.
  EXPECT_TRUE(StepUntil([&] { return pool.spawnedCount() > 100; }, 15));
}

TEST_F(DemosTest, TheWeaponFollowsTheAnimator) {
  SceneObject& figure = SceneObject::Create("Figure");
  const auto model = std::make_shared<Model>();
  model->Clips = {{"Idle", 1}};
  auto& animator = figure.Add<Animator>(AddModel(figure, model), SingleClipGraph("Idle", true));
  auto& sockets = figure.Add<SwitchWeaponsSocket>();
  sockets.WBackSocket = figure.AddChild("Back");
  sockets.WHandSocket = figure.AddChild("Hand");
  sockets.WHandSocket->SetPosition(kForward);
  sockets.Weapons = Blank("Rifle");

  // The back socket stays at the origin and the hand socket is at kForward, so the gun's position
  // tells which one holds it. Going through both states twice checks the change in each direction.
  for (const bool isArmed : {false, true, false, true}) {
    animator.SetBool("ArmedRifle", isArmed);
    StepFrames();
    EXPECT_EQ(sockets.Gun->Position(), isArmed ? kForward : Vec3());
    EXPECT_TRUE(sockets.Gun->IsActiveInHierarchy());
  }
  // The loop leaves ArmedRifle set to true, so the last check shows that death clears the flag as
  // well as hiding the gun.
  animator.SetBool("Death", true);
  StepFrames();
  EXPECT_FALSE(sockets.Gun->IsActiveInHierarchy());
  EXPECT_FALSE(animator.GetBool("ArmedRifle"));
}

TEST_F(DemosTest, ABarrelSetsOffThoseInReachAndPushesBodies) {
  // Only the barrel at 0 is set off by hand. The one at 10 must go with it, while the one at 40,
  // which is 30 away from the nearest explosion, must remain. The target at 20 is hit, and the
  // body at -5 is pushed towards negative x.
  const auto first = AddBarrel(0);
  const auto second = AddBarrel(10);
  const auto distant = AddBarrel(40);
  const auto& target = AddBall("Target", 20).Add<DemoTarget>();
  auto& body = AddBall("", -5).Add<PhysicsBody>();
  // Without gravity the body does not fall during the second that the test waits.
  body.SetGravity(false);

  first->explode = true;
  StepSeconds(1);
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(distant);
  EXPECT_TRUE(target.isHit);
  EXPECT_LT(body.Velocity().x, -1);
  EXPECT_TRUE(Scenes::Current().FindObject("Wreck") && Scenes::Current().FindObject("Explosion"));
}

TEST_F(DemosTest, TheScopeZoomsWhileHeldAndSwaysWithTheMouse) {
  SceneObject& gun = SceneObject::Create("Gun");
  auto& aim = gun.Add<AimScript>();
  aim.gunCamera = gun.Add<Camera>();
  aim.aimSound = gun.Add<AudioSource>();
  aim.zoomPosition = kUp;
  // Holding the button narrows the view from 60 to 30 and moves the gun to zoomPosition, one unit
  // up. Releasing it must undo both, and one second is enough for either change to settle.
  for (const bool isHeld : {true, false}) {
    SetKey(EKey::MouseRight, isHeld);
    StepSeconds(1);
    EXPECT_NEAR(aim.gunCamera->FieldOfView(), isHeld ? 30 : 60, 0.1f);
    EXPECT_NEAR(gun.LocalPosition().y, isHeld ? 1 : 0, 0.01f);
  }
  Input::Current().PostMouseMove({}, {100, 100});
  StepFrames();
  EXPECT_GT(gun.Forward().x, 0);
  EXPECT_GT(gun.Forward().y, 0);
}

}  // namespace
}  // namespace ringfall::core
