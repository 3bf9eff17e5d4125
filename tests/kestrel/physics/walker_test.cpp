/*
 * Drives a character over slopes, steps, walls and roofs and checks where it comes to rest and how
 * still it stays. Enter must come first in each test: it builds the ground as the parameter says,
 * adds the character with its Legs and Witness, and lets it settle. Walk then sets a velocity that
 * Legs applies in each fixed step, and the tests read position, grounding and contacts.
 */
#include "kestrel/physics/physics_probes.h"
#include "testing/engine_test.h"
#include "testing/test_terrain.h"

namespace kestrel {
namespace {

// Every case runs on a triangle mesh and on boxes.
class WalkerTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  void Enter(const TestTerrain& terrain, const Vec3& start = {}) {
    GetParam() ? terrain.AddAsMesh() : terrain.AddAsBoxes();
    _body = &AddTestCharacter(start);
    _legs = &_body->Object().Add<Legs>();
    _witness = &_body->Object().Add<Witness>();
    StepSeconds(0.2f);
  }

  // The velocity stays set afterwards, so a test that needs the character at rest has to call this
  // again with zero.
  void Walk(const Vec3& velocity, float seconds) {
    _legs->Velocity = velocity;
    StepSeconds(seconds);
  }

  // How far the object strays during a second.
  float Tremor() {
    const Vec3 start = Position();
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames();
      farthest = std::max(farthest, Distance(start, Position()));
    }
    return farthest;
  }

  Vec3 Position() const { return _body->Object().Position(); }

  PhysicsBody* _body = nullptr;
  Legs* _legs = nullptr;
  Witness* _witness = nullptr;
};

TEST_P(WalkerTest, ClimbsASlopeRestsOnItAndComesDownWithoutLeavingIt) {
  Enter(TestTerrain().Floor().Ramp(2, 40));
  Walk({0, 0, 5}, 2);
  Walk({}, 0.2f);
  // Two seconds at 5 give z 10, so climbing does not slow the walk along z. The height is then 8 *
  // tan(40°), about 6.7.
  EXPECT_NEAR(Position().z, 10, 0.15f);
  EXPECT_NEAR(Position().y, (Position().z - 2) * std::tan(40 * kDegToRad), 0.01f);
  EXPECT_EQ(Tremor(), 0);

  _legs->Velocity = {0, 0, -5};
  EXPECT_FALSE(StepUntil([&] { return !_body->IsGrounded(); }, 2));
  EXPECT_NEAR(Position().y, 0, 0.01f);
}

TEST_P(WalkerTest, StandsStillAgainstACliffAndCannotJumpUpIt) {
  Enter(TestTerrain().Floor().Ramp(2, 58));
  Walk({0, 0, 5}, 2);
  EXPECT_LT(Tremor(), 0.005f);
  // Jumps at every chance. One jump rises about a metre, so staying under 1.6 means that the hops
  // do not add up to a climb.
  for (int frame = 0; frame < 200; ++frame) {
    if (_body->IsGrounded()) {
      _body->AddImpulse(kUp * 4.5f);
    }
    StepFrames();
    ASSERT_LT(Position().y, 1.6f);
  }
}

TEST_P(WalkerTest, TakesAStepButNotACrate) {
  // The first box tops out at 0.35, low enough to step on. The second reaches 0.95, which is 0.6
  // above that, and its face at z 6 stops the character about a radius short.
  Enter(TestTerrain().Floor().Box({0, 0, 6}, {8, 0.7f, 8}).Box({0, 0.35f, 7}, {8, 1.2f, 2}));
  Walk({0, 0, 5}, 3);
  EXPECT_NEAR(Position().y, 0.35f, 0.01f);
  EXPECT_NEAR(Position().z, 5.68f, 0.05f);
  EXPECT_LT(Tremor(), 0.005f);
}

TEST_P(WalkerTest, SlidesAlongAThinWallAndNeverThroughIt) {
  Enter(TestTerrain().Floor().Box({0, 2, 2}, {60, 4, 0.02f}));
  Walk({3, 0, 60}, 2);
  // The near face at 1.99 less the radius of 0.35. The speed along x is kept: 3 for 2 seconds
  // gives 6.
  EXPECT_NEAR(Position().z, 1.64f, 0.01f);
  EXPECT_NEAR(Position().x, 6, 0.2f);
}

TEST_P(WalkerTest, StaysCalmInANarrowCorner) {
  Enter(TestTerrain()
            .Floor()
            .Box({0, 2, 6}, {0.2f, 4, 14}, {0, 20, 0})
            .Box({0, 2, 6}, {0.2f, 4, 14}, {0, -20, 0}));
  Walk({0.4f, 0, 5}, 2);
  EXPECT_LT(Position().z, 4.8f);
  EXPECT_LT(Tremor(), 0.01f);
}

TEST_P(WalkerTest, JumpsAboutAMetreAndTouchesTheGroundAgain) {
  Enter(TestTerrain().Floor().Box({10, 2.3f, 0}, {4, 0.2f, 4}));
  const auto jump = [&] {
    _body->AddImpulse(kUp * 4.5f);
    float top = 0;
    for (int frame = 0; frame < 40; ++frame) {
      StepFrames();
      top = std::max(top, Position().y);
    }
    return top;
  };
  // From v² / 2g: 4.5² / 19.6 is about 1.03.
  EXPECT_NEAR(jump(), 1, 0.05f);
  EXPECT_TRUE(_body->IsGrounded());
  // One contact from settling in Enter and one from landing after the jump.
  EXPECT_EQ(_witness->Contacts.size(), 2u);

  _body->Object().SetPosition({10, 0, 0});
  StepFrames(2);
  // The ceiling's underside is at 2.2, which leaves a character of 1.8 only 0.4 to rise.
  EXPECT_NEAR(jump(), 0.4f, 0.05f) << "the ceiling is in the way";
}

TEST_P(WalkerTest, LandsOnAThinRoofFromAGreatHeightAndDragSlowsTheFall) {
  Enter(TestTerrain().Box({0, 0, 0}, {9, 0.02f, 9}), {0, 400, 0});
  ASSERT_TRUE(StepUntil([&] { return _body->IsGrounded(); }));
  StepFrames(5);
  EXPECT_NEAR(Position().y, 0.01f, 0.01f);

  _body->SetPosition({0, 400, 0});
  _body->SetDrag(2);
  StepSeconds(5);
  // The fall stops gaining speed where drag times speed equals gravity, so a drag of 2 halves the
  // number.
  EXPECT_NEAR(_body->Velocity().y, -PhysicsBody::kGravity / 2, 0.01f);
}

TEST_P(WalkerTest, MovesTheSameDistanceInEveryFrameAtAnyRate) {
  Enter(TestTerrain().Floor());
  Walk({0, 0, 5}, 0.2f);
  for (const float frame : {1.f / 30, 1.f / 60, 1.f / 144}) {
    for (int i = 0; i < 40; ++i) {
      const float before = Position().z;
      // Turning the body in each frame must not disturb its walk.
      _body->MoveRotation(_body->Rotation() * Euler(0, 3, 0));
      _engine.Step(frame);
      ASSERT_NEAR(Position().z - before, 5 * frame, 1e-4f);
    }
  }
}

TEST_P(WalkerTest, IsStoppedByAnotherCharacterUntilThatIsSwitchedOff) {
  Enter(TestTerrain().Floor());
  PhysicsBody& other = AddTestCharacter({0, 0, 3});
  Walk({0, 0, 5}, 1.5f);
  EXPECT_NEAR(Position().z, 2.3f, 0.02f);

  other.Object().Require<Collider>().SetEnabled(false);
  // With its collider off nothing holds the other character up, so gravity goes too; otherwise it
  // would drop through the floor.
  other.SetGravity(false);
  Walk({0, 0, 5}, 1);
  EXPECT_GT(Position().z, 7);
  EXPECT_EQ(other.Object().Position(), Vec3(0, 0, 3));
}

INSTANTIATE_TEST_SUITE_P(On, WalkerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mesh" : "Boxes"; });

}  // namespace
}  // namespace kestrel
