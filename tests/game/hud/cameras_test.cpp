/*
 * Exercises three camera parts: the switcher that runs one rig at a time, the shake of a camera,
 * and the intro's slow drift along a viewpoint. Rigs are recorded by a fake, while the shaker and
 * the intro are bound to real views on scene objects. The intro is updated by hand, but its report
 * is awaited by stepping the engine.
 */
#include "game/hud/camera_shaker/camera_shaker_view.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/walking_camera/walking_camera_view.h"
#include "testing/engine_test.h"

namespace ringfall::game {
namespace {

using enum ECameraControllerType;
using CamerasTest = EngineTest;

// Records what it is told: the near plane in Planes.x, the far one in Planes.y.
struct Rig final : ICameraController {
  void SetCameraNear(float metres) override { Planes.x = metres; }
  void SetCameraFar(float metres) override { Planes.y = metres; }
  void SetLateUpdateState(bool state) override { IsOn = state; }
  void SetCameraParent(SceneObject*) override {}

  Vec2 Planes{};
  bool IsOn = false;
};

TEST_F(CamerasTest, OnlyTheCurrentRigRunsWithTheScenesClipPlanes) {
  const auto switcher = std::make_shared<CameraControllerSwitcher>();
  GameCameraSettings settings(switcher);
  // Comes before any rig is added, so the planes have to reach rigs that arrive later.
  settings.Initialize();
  EXPECT_THROWS_TEXT(switcher->SetCameraController(FirstPerson), "No added AvatarCameraController");
  const auto first = std::make_shared<Rig>(), third = std::make_shared<Rig>();
  switcher->Add(FirstPerson, first);
  switcher->Add(ThirdPerson, third);
  EXPECT_THROWS_TEXT(switcher->Add(ThirdPerson, third), "is already exists");

  switcher->SetCameraController(FirstPerson);
  switcher->SetCameraController(ThirdPerson);
  EXPECT_TRUE(third->IsOn && !first->IsOn);
  EXPECT_EQ(first->Planes, Vec2(0.15f, 300));
  EXPECT_EQ(third->Planes, Vec2(2, 1200));
  // No rig was added for Airplane. Once others exist this does not throw as the first call did; it
  // leaves all rigs off.
  switcher->SetCameraController(Airplane);
  EXPECT_FALSE(third->IsOn || first->IsOn);
}

TEST_F(CamerasTest, AShakeEndsExactlyWhereItBegan) {
  SceneObject& camera = SceneObject::Create("Camera");
  const Vec3 rest(1, 2, 3);
  camera.SetLocalPosition(rest);
  CameraShaker shaker;
  core::BinderExtension::Bind(&shaker, camera.Add<CameraShakerView>());
  shaker.Shake(0.5f);
  StepFrames(10);
  EXPECT_NE(camera.LocalPosition(), rest);
  EXPECT_LE(Distance(camera.LocalPosition(), rest), 0.0101f);
  StepFrames(6);
  // Compared exactly, without a tolerance, because small remainders would add up over many shakes.
  EXPECT_EQ(camera.LocalPosition(), rest);
}

TEST_F(CamerasTest, TheIntroDriftsAlongItsViewpointAndReportsEvenWhenStopped) {
  SceneObject& camera = SceneObject::Create("Camera");
  auto& view = camera.Add<WalkingCameraView>();
  WalkingCameraController intro(std::make_shared<core::KestrelAPI>(view));
  core::BinderExtension::Bind(&intro, view);
  bool hasReported = false;
  intro.Play({{0, 5, 0}, Euler(0, 90, 0), "East"}, {this, [&] { hasReported = true; }});
  // A step of zero length places the camera without moving it, so its starting point can be read.
  intro.CustomUpdate(0);
  const Vec3 start = camera.Position();
  intro.CustomUpdate(0.5f);
  intro.Stop();
  intro.CustomUpdate(0.5f);
  // Turned 90 degrees, the camera looks along x and drifts a metre a second: 0.5 s gives 0.5 m.
  // The update after Stop adds nothing.
  EXPECT_LT(Distance(camera.Position(), Vec3(start.x + 0.5f, 5, 0)), 0.001f);

  StepSeconds(0.9f);
  EXPECT_FALSE(hasReported);
  StepSeconds(0.2f);
  EXPECT_TRUE(hasReported);
}

}  // namespace
}  // namespace ringfall::game
