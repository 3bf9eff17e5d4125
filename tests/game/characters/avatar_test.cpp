/*
 * Puts Ann's avatar through movement, animation, skins, faded spawns, cameras and blinking, and
 * checks what each leaves behind. Input goes in through the avatar, its model or a controller,
 * then _ann steps time on, and the model, animator or camera is read afterwards, since movement
 * and fades need those steps to show. The camera tests share a fixture that builds two controllers
 * over the one main camera; the blink test feeds in time by hand.
 */
#include "core/screen_fade/screen_fade.h"
#include "core/spawning/spawn_point_info.h"
#include "game/characters/animation/avatar_animation_view.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/movement/avatar_flashing.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/skin/avatar_skin.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/modes/round/game_round.h"
#include "kestrel/animation/animator.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/mesh_renderer.h"
#include "shop/skins/skins_data_provider.h"
#include "testing/engine_test.h"
#include "testing/player_test.h"
#include "testing/test_terrain.h"

namespace ringfall::game {
namespace {

using AvatarTest = PlayerTest;

TEST_F(AvatarTest, WalksWhereItFacesAndSlowerWhileAiming) {
  Avatar().InputAimAxis({90, 0});
  Avatar().InputMoveAxis({0, 1});
  _ann.StepSeconds(1);
  EXPECT_VEC3_NEAR(Model().Position(), 5, 0, 0, 0.15f);
  EXPECT_NEAR(Model().Rotation().y, 90, 0.01f);

  // Aim input adds to the yaw she has, so 90 - 90 = 0 and she faces +z again.
  Avatar().InputAimAxis({-90, 0});
  Avatar().SetDirectionCalibrationValue(0.08f);
  _ann.Me().WeaponsContainer()->OnChangeAimState(true);
  Avatar().InputMoveAxis({0, 1});
  _ann.StepFrame();
  // Aiming slows her from 5 to 3.5 m/s, and the calibration adds 0.08 of that sideways: 3.5 * 0.08
  // = 0.28.
  EXPECT_VEC3_NEAR(Model().Velocity(), -0.28f, 0, 3.5f, 0.001f);
}

TEST_F(AvatarTest, JumpsOnlyFromTheGround) {
  int jumps = 0;
  const Delegate<> count(this, [&] { ++jumps; });
  Avatar().Jump(count);
  float height = 0;
  // Each call in the loop comes while she is in the air and must not run the delegate. She passes
  // the top on the way, so the greatest height is kept, not the last.
  for (int frame = 0; frame < 24; ++frame) {
    Avatar().Jump(count);
    _ann.StepFrame();
    height = std::max(height, Model().Position().y);
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_NEAR(height, 1, 0.1f);

  _ann.StepSeconds(0.5f);
  Avatar().Jump(count);
  EXPECT_EQ(jumps, 2);
}

TEST_F(AvatarTest, AnimatorFollowsRunningAirdropDeathAndRespawn) {
  const auto animation = _ann.Me().AvatarAnimationController();
  const Animator& animator = Body().Require<Animator>();
  const auto stateSoon = [&](float seconds = 0.3f) {
    _ann.StepSeconds(seconds);
    return animator.StateName();
  };
  Model().SetMoveDirection({-1, 0});
  EXPECT_EQ(stateSoon(1), "Move");
  EXPECT_NEAR(animator.GetFloat(AvatarAnimationView::VelocityName), -3, 0.01f);
  EXPECT_NEAR(animator.GetFloat(AvatarAnimationView::DirectionName), -1, 0.01f);

  // High enough that she is still falling when the airdrop flag is cleared: the rest of the fall
  // shows as Parachute, and landing brings back Move.
  _ann.Spawn({0, 10, 0});
  animation->SetAnimationState(EAnimationType::IsAirdrop, true);
  EXPECT_EQ(stateSoon(), "Airdrop");
  animation->SetAnimationState(EAnimationType::IsAirdrop, false);
  EXPECT_EQ(stateSoon(), "Parachute");
  EXPECT_EQ(stateSoon(2), "Move");

  _ann.Me().Die();
  EXPECT_EQ(stateSoon(), "Die");
  EXPECT_VEC3_NEAR(Model().Position(), 0, 0, 0, 0.05f);
  _ann.Spawn({});
  EXPECT_EQ(stateSoon(), "Move");
}

TEST_F(AvatarTest, WearsAnotherSkinAndRefusesAnUnknownOne) {
  const auto& viking = _ann.Get<shop::ISkinsDataProvider>()->GetSkinData("Viking");
  _ann.Me().AvatarsContainer()->AvatarSkinController()->SetSkin(viking);
  EXPECT_EQ(Body().Child("Helmet").Require<MeshRenderer>().SharedMesh(), viking.HelmetMesh);
  EXPECT_THROWS_TEXT(_ann.Get<IPlayerViewsFactory>()->CreateLocalViewVessel("Nobody"),
                     "Characters/Players/Nobody");
}

TEST_F(AvatarTest, AFadedSpawnWaitsForTheDarkAndIsDroppedOnceTheMatchIsOver) {
  int spawns = 0;
  const auto spawnAt = [&](const Vec3& position) {
    _ann.Get<IPlayerSpawnerBehavior>()->SpawnPlayerWithFade(_ann.Me(), {position, kNoRotation, ""},
                                                            true, {this, [&] { ++spawns; }});
    // Checked before a frame has passed: she is hidden at once, even for the spawn that is later
    // dropped.
    EXPECT_FALSE(Model().IsVisible());
    _ann.StepSeconds(2.5f);
  };
  _ann.Get<IGameRoundController>()->Initialize(EGameMode::Deathmatch);
  spawnAt({7, 0, 0});
  EXPECT_TRUE(Model().IsVisible());
  EXPECT_TRUE(_ann.Me().IsInvulnerability());
  EXPECT_TRUE(_ann.Get<core::IScreenFadeController>()->IsUnfaded());

  // From here a spawn is dropped: its callback stays silent, she stays at x = 7, and the screen
  // that went dark for it is not lit again.
  _ann.Get<IGameRoundController>()->GameOver();
  spawnAt({20, 0, 0});
  EXPECT_EQ(spawns, 1);
  EXPECT_VEC3_NEAR(Model().Position(), 7, 0, 0, 0.05f);
  EXPECT_TRUE(_ann.Get<core::IScreenFadeController>()->IsFaded());
}

class AvatarCameraTest : public PlayerTest {
 protected:
  AvatarCameraTest() {
    const auto views = _ann.Get<IPlayerViewsFactory>();
    const auto& points = *_ann.Me().AvatarTransformPoints();
    // Tilted before the controllers are made, so that a level view can come only from the
    // first-person camera itself.
    Eye().SetEulerAngles({20, 130, 0});
    _first = views->CreateAvatarFirstPersonCameraController(points, Eye());
    _third = views->CreateAvatarThirdPersonCameraController(points, Eye());
  }

  static SceneObject& Eye() { return Camera::Main().Object(); }
  // A positive x angle looks down, so the sign is turned; DeltaAngle folds the circle, so that 345
  // becomes -15 and gives a pitch of 15.
  static float Pitch() { return -DeltaAngle(0, Eye().LocalEulerAngles().x); }

  std::shared_ptr<IAvatarCameraController> _first, _third;
};

TEST_F(AvatarCameraTest, FirstPersonStartsLevelAndPitchesZoomsAndKicks) {
  _first->SetLateUpdateState(true);
  EXPECT_VEC3_NEAR(Eye().Forward(), 0, 0, 1, 0.001f);
  // Inputs add to the limited pitch, not to a raw sum: 0 + 90 stops at 15, 15 - 1 = 14, 14 - 90
  // stops at -30, and -30 + 30 = 0.
  for (const auto& [input, pitch] : {std::pair(90.f, 15.f), {-1, 14}, {-90, -30}, {30, 0}}) {
    _first->SetAimDirection({0, input});
    EXPECT_NEAR(Pitch(), pitch, 0.01f);
  }

  _first->SetFovState(ECameraFovState::Aiming);
  EXPECT_FLOAT_EQ(Eye().LocalPosition().y, -0.05f);
  _first->ShotUp();
  _ann.StepFrame();
  EXPECT_GT(Pitch(), 0.5f);
  EXPECT_NEAR(Camera::Main().FieldOfView(), 60 - 25 * 8 * PlayClient::kFrame, 0.01f);
  _ann.StepSeconds(1);
  EXPECT_NEAR(Pitch(), 0, 0.01f);
}

TEST_F(AvatarCameraTest, ThirdPersonOrbitsAndComesInFrontOfAWall) {
  _third->SetLateUpdateState(true);
  _third->SetCameraOffsets({1, 0.5f, -5});
  _ann.StepSeconds(1);
  EXPECT_VEC3_NEAR(Eye().LocalPosition(), 1, 0.5f, -5, 0.001f);
  _third->SetAimDirection({0, -90});
  _ann.StepFrame();
  // The pitch stops at 30 degrees and swings just the distance of 5: y = 0.5 + 5 * sin 30 = 3, z =
  // -5 * cos 30 = -4.33.
  EXPECT_VEC3_NEAR(Eye().LocalPosition(), 1, 3, -4.33f, 0.01f);

  // 1 m thick about z = -3, so its near face, where the camera must stop, is at -2.5.
  TestTerrain().Box({0, 5, -3}, {20, 10, 1}).AddAsBoxes();
  _ann.StepSeconds(0.1f);
  EXPECT_NEAR(Eye().Position().z, -2.5f, 0.05f);
}

TEST(AvatarFlashing, LeavesTheAvatarVisibleHoweverTheBlinkEnds) {
  struct Vessel final : IAvatarControllerView {
    bool AvatarVisible() const override { return true; }
    void SetVisibleVesselState(bool isShow) override { IsShown = isShow; }
    bool IsShown = true;
  } vessel;
  AvatarFlashingAnimation blink(vessel);
  // Either the second 0.125 s uses up the 0.25 s, or Play(0) cuts the blink short while the avatar
  // is hidden. Both run on one object, so the first ending must leave it fit to play again.
  const std::function<void()> endings[] = {[&] { blink.Update(0.125f); }, [&] { blink.Play(0); }};
  for (const auto& end : endings) {
    blink.Play(0.25f);
    blink.Update(0.125f);
    EXPECT_FALSE(vessel.IsShown);
    end();
    EXPECT_TRUE(vessel.IsShown);
  }
}

}  // namespace
}  // namespace ringfall::game
