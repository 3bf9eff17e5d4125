/*
 * Checks how free spawn points are chosen and how providers collect points from the scene. The
 * choice prefers points farther than a given distance from whatever is occupied, and falls back on
 * nearer ones when too few are clear. The providers read their points from a parent object's
 * descendants on Initialize, which must follow the binding of their views.
 */
#include "game/modes/spawn_points/spawn_point_views.h"
#include "testing/engine_test.h"

namespace ringfall::game {
namespace {

using SpawnPointsTest = EngineTest;

// Joins the ids in order, so one comparison checks both the choice and its order.
std::string IdsOf(const SpawnPoints& points) {
  std::string ids;
  for (const auto& point : points) {
    ids += point.Id;
  }
  return ids;
}

TEST_F(SpawnPointsTest, FreePointsKeepAwayFromWhatIsThere) {
  SpawnPoints points;
  for (const auto& [id, x] : {std::pair("a", 2), {"b", -10}, {"c", 6}, {"d", 10}, {"e", 14}}) {
    points.emplace_back(Vec3(x, 0, 0), kNoRotation, id);
  }
  // The points lie along x at 2, -10, 6, 10 and 14, and the distance to keep is 10. In the last
  // case their nearest occupied places are 2, 10, 6, 10 and 6 away, so b and d come first and c
  // wins its tie with e.
  const struct {
    std::vector<Vec3> Occupied;
    int Count;
    const char* Chosen;
    const char* Why;
  } cases[] = {
      {{}, 2, "ab", "nothing to keep away from"},
      {{{0, 0, 0}}, 1, "e", "exactly the distance is not clear"},
      {{{0, 11, 0}}, 1, "abcde", "height counts, and every clear point comes back"},
      {{{0, 0, 0}}, 3, "eab", "too few are filled up in the points' order"},
      {{{0, 0, 0}, {20, 0, 0}}, 3, "bdc", "with none clear, the roomiest, ties in order"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(IdsOf(ChooseFreePoints(points, each.Occupied, each.Count, 10)), each.Chosen)
        << each.Why;
  }
  // There are five points, so six cannot be had even with nothing occupied.
  EXPECT_THROWS_TEXT(ChooseFreePoints(points, {}, 6, 10), "Impossible to take 6 spawn points.");
}

TEST_F(SpawnPointsTest, ProvidersTakeEveryActiveDescendantAsItStandsNow) {
  SceneObject& parent = SceneObject::Create("Points");
  SceneObject& nested = parent.AddChild("a").AddChild("b");
  nested.SetPosition({1, 2, 3});
  // Parent() leads back to c, so c is switched off and d goes with it, which leaves a and b.
  parent.AddChild("c").AddChild("d").Parent()->SetActive(false);

  SpawnPointProviderPlayerController spawns(std::make_shared<CharactersStorage>());
  SpawnPointProviderWalkingCameraController viewpoints;
  core::BinderExtension::Bind(&spawns, parent.Add<SpawnPointProviderPlayerView>(parent));
  core::BinderExtension::Bind(&viewpoints, parent.Add<SpawnPointProviderWalkingCameraView>(parent));
  spawns.Initialize();
  viewpoints.Initialize();
  // Moved after Initialize, so the viewpoint below keeps the position read then.
  nested.SetPosition({});

  EXPECT_EQ(spawns.GetAllSpawnPoints().size(), 2u);
  EXPECT_EQ(spawns.GetRandomFreeSpawnPoint(10).Id, spawns.GetAllSpawnPoints().front().Id);
  EXPECT_EQ(viewpoints.GetSpawnPointById("b")->Position, Vec3(1, 2, 3));
  // Ids are matched by case, d is inactive through its parent, and the parent itself is not a
  // point.
  for (const char* absent : {"B", "d", "Points"}) {
    EXPECT_FALSE(viewpoints.GetSpawnPointById(absent)) << absent;
  }
}

}  // namespace
}  // namespace ringfall::game
