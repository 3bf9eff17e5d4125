/*
 * Builds the walls, roofs and windows of houses. `Walls` makes its sides with `Wall`, in a frame
 * where the outer face is z = 0 and the inside lies at negative z, and then turns them into place.
 * `Wall` sweeps along x, filling in piers between openings and the strips above and below them.
 * The far view has no holes: a plain panel stands for the wall and a dark one for each opening.
 */
#include "assetgen/worlds/scenery/walls.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

constexpr float kThickness = 0.3f;
constexpr float kFrame = 0.14f;
constexpr Color kDarkInterior = Hex(0x4a4650);

// A stretch of wall whose outer face is z = 0.
Mesh BothFaces(vec2 min, vec2 max, const WallColors& colors) {
  const vec2 center = (min + max) * 0.5f;
  return Join({Panel({center, 0}, max - min, colors.Outside),
               Panel({center, -kThickness}, max - min, colors.Inside).InsideOut()});
}

// The four faces inside an opening.
Mesh Reveal(const Opening& hole, Color color) {
  const float half = hole.Width / 2;
  // At least as high as the floorboards, which lie at 0.05, so a threshold meets them.
  const float sill = std::max(hole.Sill, 0.05f);
  const std::array<vec3, 4> rim = {
      {{-half, sill, 0}, {half, sill, 0}, {half, hole.Top, 0}, {-half, hole.Top, 0}}};
  const vec3 inward(0, 0, -kThickness);
  Mesh reveal;
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const vec3 next = rim[(i + 1) % rim.size()];
    reveal.AddQuad(rim[i], next, next + inward, rim[i] + inward, color);
  }
  return reveal.At({hole.Center, 0, 0});
}

Prop Frame(const Opening& hole, Color color) {
  const float middle = (hole.Sill + hole.Top) / 2;
  const float height = hole.Top - hole.Sill;
  Prop frame;
  frame.Near =
      Panel({(hole.Width + kFrame) / 2, middle, 0.03f}, {kFrame, height}, kWhite).BothSides();
  frame.Near.Add(
      Panel({0, hole.Top + kFrame / 2, 0.03f}, {hole.Width + 2 * kFrame, kFrame}, kWhite));
  // The far wall has no holes, so this dark panel goes 0.1 m in front of it to pass for one.
  frame.Far = Panel({0, middle, 0.1f}, {hole.Width, height}, kDarkInterior);
  // Shutters and a ledge are for windows; a door's `Sill` is 0. Shutters start 0.15 m from the
  // hole, just beyond the 0.14 m frame.
  if (hole.Sill > 0) {
    frame.Near.Add(
        Panel({hole.Width / 2 + 0.38f, middle, 0.05f}, {0.46f, height}, color).BothSides());
    frame.Trim = Slab({0, hole.Sill - 0.12f, 0.08f}, {hole.Width + 0.4f, 0.11f, 0.2f}, kWhite);
  }
  return frame.Placed({hole.Center, 0, 0});
}

// The stone footing outside and the panelling inside, of one stretch of wall.
Prop Footing(float from, float to, const WallColors& colors) {
  const float middle = (from + to) / 2;
  // The stone reaches from 0.4 m under the ground to 0.5 m above it, so uneven ground shows no
  // gap.
  return {.Near = Panel({middle, 0.05f, 0.04f}, {to - from + 0.06f, 0.9f}, kStone.Shade(1.2f)),
          .Trim = Panel({middle, 0.5f, -kThickness - 0.02f}, {to - from, 1},
                        Mix(colors.Inside, colors.Frames, 0.55f))
                      .InsideOut()};
}

Prop Wall(vec2 size, const std::vector<Opening>& openings, const WallColors& colors) {
  Prop wall;
  const auto addPier = [&](float from, float to) {
    wall.Block(BothFaces({from, 0}, {to, size.y}, colors)).Add(Footing(from, to, colors));
  };
  // Where the next pier begins. In a wall 8 m wide with a 1.9 m doorway at 0, piers run from -4 to
  // -0.95 and from 0.95 to 4. Openings that overlap or come out of order would give a pier of
  // negative width.
  float pierStart = -size.x / 2;
  for (const Opening& hole : openings) {
    const float left = hole.Center - hole.Width / 2;
    const float right = left + hole.Width;
    addPier(pierStart, left);
    wall.Block(BothFaces({left, 0}, {right, hole.Sill}, colors))
        .Block(BothFaces({left, hole.Top}, {right, size.y}, colors))
        .Block(Reveal(hole, kWhite))
        .Add(Frame(hole, colors.Frames));
    if (hole.Sill > 0) {
      wall.Add(Footing(left, right, colors));
    }
    pierStart = right;
  }
  addPier(pierStart, size.x / 2);
  wall.Far.Add(Panel({0, size.y / 2, 0}, size, colors.Outside));
  return wall;
}

}  // namespace

Opening Doorway(float center) {
  return {center, 1.9f, 0, 2.55f};
}

Opening Window(float center) {
  return {center, 1.3f, 1.1f, 2.4f};
}

Prop Walls(const Room& room) {
  const vec3 half = room.Size * 0.5f;
  // Walls out of the sun are lit alike, so only their paint can show a room's corners.
  WallColors sideColors = room.Colors;
  sideColors.Inside = sideColors.Inside.Shade(0.88f);
  // One prop serves both sides; turned by 90 and by 270 degrees, it shows its outer face outwards
  // each time.
  const Prop side = Wall({room.Size.z, room.Size.y}, room.Sides, sideColors);
  Prop walls = Wall(room.Size, room.Front, room.Colors).Placed({0, 0, half.z});
  walls.Add(Wall(room.Size, room.Back, room.Colors).Placed({0, 0, -half.z}, 180))
      .Add(side.Placed({half.x, 0, 0}, 90))
      .Add(side.Placed({-half.x, 0, 0}, 270));
  const float inside = room.Size.x - kThickness;
  // Rounded down, so a board is at least 0.8 m wide: 8 m leaves 7.7, which gives 9 boards of 0.86.
  // A room under 1.1 m gets none, and the loop that divides by `boards` is skipped.
  const int boards = static_cast<int>(inside / 0.8f);
  for (int i = 0; i < boards; ++i) {
    walls.Near.Add(
        Plane({inside / boards, room.Size.z - 2 * kThickness}, room.Floor.Shade(i % 2 ? 1 : 0.93f))
            .At({((i + 0.5f) / boards - 0.5f) * inside, 0.05f, 0}));
  }
  return walls;
}

Prop GableRoof(vec3 size, float eavesHeight, Color tiles, Color gables) {
  constexpr float kOverhang = 0.55f;
  constexpr int kCourses = 4;
  const float half = size.z / 2;
  const vec2 ridge(0, size.y + 0.12f);
  // Points are (z, y). The eaves carry the slope on past the wall: with a half depth of 3 and a
  // rise of 2, they lie at z = 3.55 and y = 0.12 - 0.37 = -0.25.
  const vec2 eaves(half + kOverhang, 0.12f - kOverhang * size.y / half);
  const float length = size.x + 2 * kOverhang;
  Prop roof;
  roof.Body(Profile({{-half, 0}, {half, 0}, {0, size.y}}, size.x, gables));
  Mesh slope;
  for (int course = 0; course < kCourses; ++course) {
    const vec2 high = glm::mix(ridge, eaves, static_cast<float>(course) / kCourses);
    const vec2 low = glm::mix(ridge, eaves, static_cast<float>(course + 1) / kCourses);
    // A course is thicker at its low edge, 0.16 against 0.05, so it steps over the next one.
    slope.Add(Profile(
        {high - vec2(0, 0.12f), low - vec2(0, 0.12f), low + vec2(0, 0.16f), high + vec2(0, 0.05f)},
        length, tiles.Shade(course % 2 ? 0.94f : 1.03f)));
  }
  roof.Near.Add(slope.Around(2))
      .Add(Slab({0, ridge.y - 0.05f, 0}, {length + 0.1f, 0.2f, 0.35f}, tiles.Shade(0.8f)));
  const float end = length / 2;
  roof.Far.Add(Mesh()
                   .AddQuad({-end, eaves.y, eaves.x}, {end, eaves.y, eaves.x}, {end, ridge.y, 0},
                            {-end, ridge.y, 0}, tiles)
                   .Around(2));
  return roof.Placed({0, eavesHeight, 0});
}

Mesh Glazing(vec3 center, vec2 size) {
  // Half the width less 4 cm, so the mirrored panes leave an 8 cm bar of the white backing between
  // them.
  const vec2 pane(size.x / 2 - 0.04f, size.y);
  return Join({Panel({0, 0, 0.03f}, size + 2 * kFrame, kWhite),
               Panel({size.x / 4 + 0.02f, 0, 0.07f}, pane, Hex(0x5fa8d0)).BothSides()})
      .At(center);
}

}  // namespace assetgen::worlds
