/*
 * Walks agents over a mesh baked from a small test scene and watches where their objects end up.
 * The fixture builds the triangles, bakes them to bytes and hands the loaded mesh to a surface in
 * the scene, which has to exist before an agent is sent anywhere. Tests then set a destination,
 * step the engine and compare positions with the known edges of house and yard.
 */
#include "kestrel/navigation/navigation.h"

#include "kestrel/navigation/nav_agent.h"
#include "kestrel/navigation/nav_bake.h"
#include "kestrel/scene/scene_object.h"
#include "testing/engine_test.h"
#include "testing/test_terrain.h"

namespace kestrel {
namespace {

// A yard over several tiles, with a long house across its middle and an island beyond its edge.
class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    // The house covers x -8 to 8 and z -2 to 2, with its roof at 3. The island starts at x 35,
    // well past the yard's edge at 20, so no path joins them.
    _terrain.Floor(40).Box({0, 1.5f, 0}, {16, 3, 4}).Box({40, -0.5f, 0}, {10, 1, 10}).AddAsMesh();
    SceneObject::Create("Yard").Add<NavSurface>(std::make_shared<NavMesh>(Bake(), "yard"));
  }

  std::string Bake() const {
    const Mesh& mesh = _terrain.Triangles();
    return BakeNavMesh(mesh.Positions, mesh.Indices, {.Seeds = {{0, 0, -10}, {40, 0, 0}}});
  }

  static NavAgent& AddAgent(const Vec3& position) {
    return AddTestCharacter(position).Object().Add<NavAgent>();
  }

  bool Reaches(NavAgent& agent, const Vec3& goal, float tolerance = 0.1f) {
    return StepUntil([&] { return Distance(agent.Object().Position(), goal) < tolerance; }, 20);
  }

  TestTerrain _terrain;
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndComesToRest) {
  NavAgent& agent = AddAgent({1, 0, -10});
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = agent.Object().Position();
    // Setting the same goal in every frame must neither restart the walk nor stir an agent that
    // has arrived.
    agent.SetDestination({1, 0, 17});
    StepFrames();
    const Vec3 now = agent.Object().Position();
    // The house's half sizes, 8 and 2, with 0.2 to spare: the agent's centre may not brush the
    // walls.
    ASSERT_FALSE(std::abs(now.x) < 8.2f && std::abs(now.z) < 2.2f);
    ASSERT_LT(Distance(before, now), agent.Speed() * kFrame * 1.01f);
    ASSERT_NEAR(now.y, 0, 0.01f);
  }
  EXPECT_LT(Distance(agent.Object().Position(), Vec3(1, 0, 17)), 0.1f);
  EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST_F(NavigationTest, AGoalOutOfReachLeadsToTheNearestPoint) {
  NavAgent& agent = AddAgent({10, 0, -10});
  agent.SetDestination({40, 0, 0});
  EXPECT_TRUE(Reaches(agent, {19.4f, 0, 0}, 0.4f));
  agent.SetDestination({15, 90, 300});
  EXPECT_TRUE(Reaches(agent, {15, 0, 19.4f}, 0.4f));
  // This goal lies on the roof, which cannot be reached from the yard, so the path has to end near
  // the ground.
  EXPECT_NEAR(Navigation::Surface()->FindPath({0, 0, -10}, {0, 3, -1}).back().y, 0, 0.3f);
}

TEST_F(NavigationTest, AStopHoldsUntilTheAgentIsRestartedAndATeleportKeepsTheGoal) {
  NavAgent& agent = AddAgent({-10, 0, -10});
  agent.SetDestination({10, 0, -10});
  StepSeconds(1);
  agent.SetStopped(true);
  StepSeconds(2);
  EXPECT_LT(agent.Object().Position().x, -5);
  EXPECT_EQ(agent.Velocity(), Vec3());

  // Switching the agent off and on lifts the stop: it walks again below without a call to
  // SetStopped(false).
  agent.SetEnabled(false);
  agent.SetEnabled(true);
  agent.SetDestination({12, 0, 10});
  StepSeconds(0.5f);
  // The jump lands on the other side of the house from the old path's start; the agent must go on
  // from here and not be pulled back.
  agent.Object().SetPosition({-12, 0, 10});
  StepFrames(2);
  EXPECT_GT(agent.Object().Position().z, 9);
  EXPECT_TRUE(Reaches(agent, {12, 0, 10}));
}

TEST_F(NavigationTest, AnAgentInMidAirFallsFirstAndFindsItsWayOffARoof) {
  NavAgent& agent = AddAgent({0, 30, 0});
  agent.SetDestination({0, 0, 10});
  StepSeconds(1);
  EXPECT_FALSE(agent.IsOnMesh());
  // One second of free fall is about 5 units, from 30 down to 25.
  EXPECT_NEAR(agent.Object().Position().y, 25, 0.5f);
  EXPECT_TRUE(Reaches(agent, {0, 0, 10}));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
  NavAgent& east = AddAgent({-8, 0, -10});
  NavAgent& west = AddAgent({8, 0, -10});
  east.SetDestination({8, 0, -10});
  west.SetDestination({-8, 0, -10});
  const auto collide = [&] {
    return Distance(east.Object().Position(), west.Object().Position()) < 0.5f;
  };
  EXPECT_FALSE(StepUntil(collide, 5));
  EXPECT_NEAR(east.Object().Position().x, 8, 0.1f);
}

TEST_F(NavigationTest, BakingIsRepeatableAndDamageIsNamed) {
  const std::string bytes = Bake();
  // Compared inside EXPECT_TRUE so that a failure does not print the binary data.
  EXPECT_TRUE(bytes == Bake());
  EXPECT_THROWS_TEXT(NavMesh(bytes.substr(0, bytes.size() / 2), "cut.navmesh"), "cut.navmesh");
}

}  // namespace
}  // namespace kestrel
