/*
 * Picks free places on a finished island and adds named nodes for them and for the fixed points of
 * a match. FindSpots and OpenYaw judge the ground by the island's solid footprints, so props put
 * down afterwards are not taken into account. The Mark functions only add nodes under the parent
 * they are given.
 */
#include "assetgen/worlds/land/markers.h"

#include <fmt/format.h>

#include <algorithm>

namespace assetgen::worlds {
namespace {

constexpr int kTries = 30000;
constexpr float kSteepestSpot = 0.3f;
constexpr float kLowestSpot = 0.3f;
constexpr float kAvoidDistance = 3.5f;

constexpr int kRouteEnds = 12;
constexpr float kFlightHeight = 100;
constexpr float kRunUp = 95;
constexpr float kDropAreaShare = 0.89f;
constexpr float kDropAreaHeight = 40;
constexpr float kZoneShare = 0.95f;

bool AnyWithin(const std::vector<vec3>& spots, vec2 place, float distance) {
  return std::ranges::any_of(
      spots, [&](vec3 spot) { return glm::distance(Flat(spot), place) <= distance; });
}

bool Suits(const Island& island, const Search& search, vec2 place) {
  const float room = island.RoomAt(place);
  return room >= search.Room.x && room <= search.Room.y &&
         island.Land().HeightAt(place) > kLowestSpot &&
         island.Land().SlopeAt(place) < kSteepestSpot &&
         !AnyWithin(search.Avoid, place, kAvoidDistance);
}

}  // namespace

std::vector<vec3> FindSpots(const Island& island, const Search& search, std::vector<vec3> spots) {
  // The seed is the count, so asking for one more spot can move all the others.
  Dice dice(static_cast<std::uint32_t>(search.Count));
  // The disc that is tried widens slowly, so the middle fills first.
  for (int attempt = 1; attempt <= kTries && spots.size() < search.Count; ++attempt) {
    // The square root makes the disc's area grow evenly with the attempts: after 7500 of 30000 it
    // has half the full radius.
    const vec2 offset =
        dice.InDisc(search.Radius * std::sqrt(static_cast<float>(attempt) / kTries));
    // This is 0 up to half the radius and 1 at the rim. At three quarters it is 0.5, so a spacing
    // of 10 with a thinning of 8 becomes 14.
    const float outward = std::max(2 * glm::length(offset) / search.Radius - 1, 0.0f);
    const vec2 place = search.Center + offset;
    if (!AnyWithin(spots, place, search.Spacing + search.Thinning * outward) &&
        Suits(island, search, place)) {
      spots.push_back(island.OnGround(place));
    }
  }
  if (spots.size() < search.Count) {
    throw std::runtime_error(fmt::format("room for {} of {} points", spots.size(), search.Count));
  }
  return spots;
}

// Tries turns from the smallest up and takes the first with more than 1 of room at every sample up
// to 12 ahead. If 0 and 25 are blocked, -25 is next; if all nine are, the direct yaw is returned,
// blocked or not.
float OpenYaw(const Island& island, vec3 spot, vec2 target) {
  const float direct = YawOf(target - Flat(spot));
  for (const float turn : {0, 25, -25, 50, -50, 90, -90, 135, -135}) {
    const auto isOpen = [&](float ahead) {
      return island.RoomAt(Flat(spot) + Heading(direct + turn) * ahead) > 1;
    };
    if (std::ranges::all_of(std::array{2.0f, 4.0f, 6.0f, 8.0f, 10.0f, 12.0f}, isOpen)) {
      return direct + turn;
    }
  }
  return direct;
}

Node& Mark(Node& parent, std::string name, vec3 position, float yaw) {
  return parent.Add(std::move(name), position, Euler({0, yaw, 0}));
}

Node& MarkView(Node& parent, std::string name, vec3 eye, vec3 target) {
  const vec3 line = target - eye;
  // A positive dip looks down: an eye 3 above its target and 4 away from it gives about 37
  // degrees.
  const float dip = glm::degrees(std::atan2(-line.y, glm::length(Flat(line))));
  return parent.Add(std::move(name), eye, Euler({dip, YawOf(Flat(line)), 0}));
}

void MarkSet(Node& points, const std::string& kind, const Island& island,
             const std::vector<vec3>& spots, vec3 islandCenter) {
  Node& set = points.Add(kind + "Points");
  for (const vec3& spot : spots) {
    // Spots are in the island's own coordinates, which OpenYaw needs, so the centre is added to
    // the mark alone.
    Mark(set, fmt::format("{}{}", kind, set.Children.size() + 1), islandCenter + spot,
         OpenYaw(island, spot, vec2(0)));
  }
}

void MarkIntroViews(Node& points, const std::vector<View>& views) {
  Node& set = points.Add("WalkingCameraPoints");
  for (const View& view : views) {
    MarkView(set, fmt::format("View{}", set.Children.size() + 1), view.Eye, view.Target);
  }
}

void MarkMatch(Node& points, const Terrain& terrain, vec3 stage) {
  const float reach = terrain.Reach();
  const float dropRadius = terrain.Radius() * kDropAreaShare;
  Node& routes = points.Add("AirplanePoints");
  for (int i = 0; i < kRouteEnds; ++i) {
    // The first route starts at 15 degrees and the others follow every 30; the added 180 turns
    // each back to the centre.
    const float yaw = 360 * (i + 0.5f) / kRouteEnds;
    Mark(routes, fmt::format("Route{}", i + 1),
         Raised(Heading(yaw) * (dropRadius + kRunUp), kFlightHeight), yaw + 180);
  }
  Mark(points, "AirdropArea", {0, kFlightHeight, 0}).Scale = {2 * dropRadius, kDropAreaHeight,
                                                              2 * dropRadius};
  Mark(points, "DeathArea", vec3(0)).Scale = vec3(2 * reach * kZoneShare);
  Mark(points, "MapPointNorthEast", {reach, 0, reach});
  Mark(points, "MapPointSouthWest", {-reach, 0, -reach});
  // From the stage the camera lies at a yaw of about 159, so the character faces it. The camera
  // aims 1.5 further east, which leaves the character left of the middle.
  Mark(points, "ResultsPerson", stage, 160);
  MarkView(points, "ResultsCamera", stage + vec3(1.5f, 1.15f, -3.9f), stage + vec3(1.5f, 1, 0));
}

}  // namespace assetgen::worlds
