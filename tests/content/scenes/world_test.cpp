/*
 * Loads the game's worlds and checks their layout by physics, navigation and rendering instead of
 * by fixed coordinates. A test calls Load first, then looks up marked points by path and passes
 * them to the shared helpers, which probe for ground, free space, walkable ways, open camera lines
 * and outer walls. The last test also draws the island and measures its cost per frame.
 */
#include "content/scenes/world.h"

#include "kestrel/io/resources.h"
#include "kestrel/navigation/navigation.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/renderer.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/scenes.h"
#include "testing/engine_test.h"

namespace ringfall::content {
namespace {

using namespace kestrel;

constexpr float kEyeHeight = 1.7f;

// Ignores height. With one argument it measures from the world's origin.
float LevelDistance(const Vec3& a, const Vec3& b = Vec3(0)) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

class WorldTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  // Has to come before Point and Set, which read _world without checking that it is filled.
  void Load(std::string_view name) {
    _world = AddWorld(name);
    StepFrames();
  }
  SceneObject& Point(std::string_view path) const { return _world->Point(path); }
  const std::vector<SceneObject*>& Set(std::string_view path) const {
    return Point(path).Children();
  }

  static void ExpectRoomToStand(const SceneObject& point) {
    SCOPED_TRACE(point.Path());
    // Looks from 1 m above the point to 1 m below it, so a point sunk slightly into the floor
    // still finds its ground.
    const auto ground = Physics::GroundBelow(point.Position() + kUp, 2);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(*ground, point.Position().y, 0.15f);
    // The sphere spans 0.4 m to 1.6 m above the point, which leaves out the floor itself but
    // catches walls, low ceilings and props.
    EXPECT_TRUE(Physics::OverlapSphere(point.Position() + kUp, 0.6f).empty());
  }

  static void ExpectWay(const SceneObject& from, const SceneObject& to) {
    const auto way = Navigation::Surface()->FindPath(from.Position(), to.Position());
    ASSERT_FALSE(way.empty()) << from.Path();
    // Ways lead round barrels.
    const bool isBarrel = to.Parent()->Name() == "BarrelPoints";
    // A path may end short of its target, so having one is not enough. An ordinary point must be
    // reached within 0.7 m. At a barrel the way must end between 0.42 m and 1.4 m off, beside it
    // and not inside it.
    const float gap = glm::distance(way.back(), to.Position());
    EXPECT_LT(gap, isBarrel ? 1.4f : 0.7f) << to.Path();
    EXPECT_TRUE(!isBarrel || gap > 0.42f) << to.Path();
  }

  void ExpectSet(std::string_view path, std::size_t leastCount, const SceneObject& reachableFrom) {
    EXPECT_GE(Set(path).size(), leastCount) << path;
    for (const SceneObject* point : Set(path)) {
      ExpectRoomToStand(*point);
      ExpectWay(reachableFrom, *point);
      // Also catches a point left at the origin.
      EXPECT_GT(LevelDistance(point->Position()), 1) << point->Path();
    }
  }

  // The camera starts up to 25 m along its line and drifts on from there.
  void ExpectClearIntroFlights() {
    EXPECT_FALSE(Set("WalkingCameraPoints").empty());
    for (const SceneObject* view : Set("WalkingCameraPoints")) {
      // Allows for the 25 m start and 15 m of drift after it.
      EXPECT_FALSE(Physics::Raycast({view->Position(), view->Forward()}, 40, MaskOf({"Default"})))
          << view->Path();
    }
  }

  // Returns how far from `center` a character can get.
  static float ExpectFencedIn(const Vec3& center) {
    float farthest = 0;
    for (int yaw = 0; yaw < 360; ++yaw) {
      const Vec3 outward = Euler(0, yaw + 0.5f, 0) * kForward;
      const auto wall = Physics::Raycast({center + kUp * 110.f, outward}, 200);
      EXPECT_TRUE(wall && Physics::GroundBelow(wall->Point - outward * 0.2f, 120)) << yaw;
      farthest = std::max(farthest, wall ? wall->Distance : 0);
    }
    return farthest;
  }

  std::optional<World> _world;
};

TEST_F(WorldTest, EveryPointOfTheIslandCanBeWalkedTo) {
  Load("Game");
  const auto& players = Set("PlayerPoints");
  ExpectSet("PlayerPoints", 100, *players.front());
  ExpectSet("DropItemPoints", 80, *players.front());
  ExpectSet("BarrelPoints", 80, *players.front());
  // Measured from its own first point and not from the players, since the landing area lies apart
  // from the island.
  ExpectSet("LandingAreaPoints", 30, *Set("LandingAreaPoints").front());
  ExpectRoomToStand(Point("ResultsPerson"));
  ExpectClearIntroFlights();
  for (const SceneObject* a : players) {
    // Nothing may hang overhead, as characters come down here from the air.
    EXPECT_FALSE(Physics::Raycast({a->Position() + kUp, kUp}))
        << a->Path() << " is no landing spot";
    for (const SceneObject* b : players) {
      EXPECT_TRUE(a == b || glm::distance(a->Position(), b->Position()) > 10) << a->Path();
    }
  }
}

TEST_F(WorldTest, EveryRouteStartsOutsideTheDropAreaAndCrossesItOverLand) {
  Load("Game");
  auto& area = Point("AirdropArea").Require<Collider>();
  std::set<std::string> names;
  for (const SceneObject* start : Set("AirplanePoints")) {
    // insert reports false for a name already seen, so names must be unique.
    EXPECT_TRUE(names.insert(start->Name()).second);
    const Vec3 from = start->Position();
    // A route ends at the airplane point farthest from its start.
    const Vec3 to = std::ranges::max(Set("AirplanePoints"), {}, [&](const SceneObject* end) {
                      return glm::distance(from, end->Position());
                    })->Position();
    EXPECT_NEAR(from.y, 100, 5);
    // The first 60 m of the route must still lie outside the area, its middle inside and its end
    // outside again.
    EXPECT_FALSE(area.Contains(from + glm::normalize(to - from) * 60.f));
    EXPECT_TRUE(area.Contains((from + to) / 2.f));
    EXPECT_FALSE(area.Contains(to));
  }
  for (int x = -200; x <= 200; x += 4) {
    for (int z = -200; z <= 200; z += 4) {
      if (const Vec3 place(x, 100, z); area.Contains(place)) {
        // Samples the area every 4 m. Missing ground becomes -1 and fails just as ground at or
        // below height 0 does.
        EXPECT_GT(Physics::GroundBelow(place, 110).value_or(-1), 0) << x << ", " << z;
      }
    }
  }
}

TEST_F(WorldTest, TheIslandIsFencedInAndLiesWithinZoneMapAndBounds) {
  Load("Game");
  const float walkable = ExpectFencedIn(Point("DeathArea").Position());
  ExpectFencedIn(Set("LandingAreaPoints").front()->Position());
  // Half the scale is the area's reach from its center, which must exceed the farthest spot a
  // character can get to.
  EXPECT_GT(Point("DeathArea").Scale().x / 2, walkable);
  EXPECT_GT(LevelDistance(Set("LandingAreaPoints").front()->Position()), 2 * walkable);
  const Vec3 northEast = Point("MapPointNorthEast").Position();
  const Vec3 southWest = Point("MapPointSouthWest").Position();
  // With the south-west signs flipped, the smallest of the four is the map's nearest edge, and
  // even that must lie beyond the walkable ground.
  EXPECT_GT(std::min({northEast.x, northEast.z, -southWest.x, -southWest.z}), walkable);
  EXPECT_TRUE(Resources::Load<Texture>("MapPictures/Game"));
  for (const MeshRenderer* renderer : Scenes::Current().FindAll<MeshRenderer>()) {
    // Gives the largest distance from the origin on each axis: bounds from -600 to 20 give 600,
    // which is too far.
    const Vec3 reach = glm::max(-renderer->Bounds().Min, renderer->Bounds().Max);
    EXPECT_LE(std::max({reach.x, reach.y, reach.z}), 590) << renderer->Object().Path();
  }
}

TEST_F(WorldTest, TheTrainingGroundHasAllItsPoints) {
  Load("Polygon");
  const SceneObject& player = Point("PlayerPoint");
  ExpectRoomToStand(player);
  ExpectSet("DropItemPoints", 9, player);
  ExpectSet("BarrelPoints", 60, player);
  ExpectSet("StandPoints", 1, player);
  ExpectSet("AreaPoints", 2, player);
  // The loop below would pass without checking anything if the set were empty.
  EXPECT_FALSE(Set("Ways").empty());
  for (const SceneObject* group : Set("Ways")) {
    for (const SceneObject* way : group->Children()) {
      ExpectRoomToStand(way->Child("Start"));
      ExpectWay(way->Child("Start"), way->Child("Finish"));
    }
  }
  ExpectClearIntroFlights();
  ExpectFencedIn(Vec3(0));
}

TEST_F(WorldTest, ANewcomerSeesEveryZoneOfTheHubAndCanWalkStraightIn) {
  // Half the width of a 4:3 screen at a 60 degree field of view.
  constexpr float kHalfView = 37.5f;
  Load("Base");
  for (const SceneObject* spawn : Set("PlayerPoints")) {
    ExpectRoomToStand(*spawn);
    const Vec3 eye = spawn->Position() + kUp * kEyeHeight;
    for (const std::string zone : {"GameSurvival", "GameDeathmatch", "ShopSkins", "Rank"}) {
      const Vec3 title = Point("Titles/" + zone).Position();
      const Vec3 seen = spawn->ToLocalPoint(title);
      // The angle between straight ahead and the title: 3 m to the side and 4 m ahead is about
      // 36.9 degrees, just in view. A title behind the spawn gives more than 90.
      EXPECT_LT(std::abs(glm::degrees(std::atan2(seen.x, seen.z))), kHalfView) << zone;
      // Stops at 95 percent of the way, so that what stands right at the title does not count as
      // blocking it.
      EXPECT_FALSE(Physics::Linecast(eye, glm::mix(eye, title, 0.95f))) << zone;
      const Vec3 center = Point("Zones/" + zone).Position();
      // Starts 0.4 m above the floor, low enough to meet steps and railings that the eye would see
      // over.
      EXPECT_FALSE(Physics::Linecast(eye - kUp * 1.3f, center - kUp)) << zone;
    }
  }
  ExpectRoomToStand(Point("RankCharacter"));
  // Above 0.99 the two directions differ by about 8 degrees at most.
  EXPECT_GT(glm::dot(Point("ShopPanel").Forward(), Point("ShopSkinsCameraParent").Forward()),
            0.99f);
  EXPECT_FALSE(Set("WeaponPoints").empty());
  ExpectClearIntroFlights();
  ExpectFencedIn(Vec3(0));
  EXPECT_THROWS_TEXT(Point("Zones/Casino"), "no marked point Zones/Casino");
}

class DrawnWorldTest : public WorldTest {
 protected:
  // Frame statistics need real drawing, so this fixture asks for a display that opens no window.
  DrawnWorldTest() : WorldTest({.Display = EDisplay::Offscreen}) {}
};

// The frame's budget is 60,000 triangles and 200 draw calls; characters and loot need the rest.
TEST_F(DrawnWorldTest, TheIslandLeavesRoomInTheFrameBudget) {
  Load("Game");
  Renderer::Current().SetScreenSize({64, 36});
  SceneObject& eye = SceneObject::Create("Eye");
  eye.Add<Camera>();
  RenderStats most;
  for (const SceneObject* point : Set("PlayerPoints")) {
    eye.SetPose(point->Position() + kUp * kEyeHeight, point->Rotation());
    Renderer::Current().Capture();
    // The two maxima are kept separately and may come from different points.
    most.Triangles = std::max(most.Triangles, Renderer::Current().Stats().Triangles);
    most.DrawCalls = std::max(most.DrawCalls, Renderer::Current().Stats().DrawCalls);
  }
  RecordProperty("triangles", static_cast<int>(most.Triangles));
  RecordProperty("drawCalls", most.DrawCalls);
  // Guards against passing because nothing was drawn.
  EXPECT_GT(most.Triangles, 0);
  // These limits leave 22,000 triangles and 90 draw calls for the rest.
  EXPECT_LE(most.Triangles, 38'000);
  EXPECT_LE(most.DrawCalls, 110);
}

}  // namespace
}  // namespace ringfall::content
