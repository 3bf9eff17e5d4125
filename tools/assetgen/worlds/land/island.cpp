/*
 * Gathers what stands on or colours a terrain: props and small draped meshes merged by map square,
 * and a list of paint strokes. Put and the methods that call it end in PutAt, which also records
 * the footprint of a solid prop. Strew and FleckGrass test the ground against what is there
 * already, so the order of calls changes the result. GroundPicture hands the strokes and the
 * merged near meshes to the painter.
 */
#include "assetgen/worlds/land/island.h"

#include <algorithm>

namespace assetgen::worlds {
namespace {

constexpr float kAreaSide = 40;
constexpr int kTriesPerProp = 12;
constexpr float kSteepestForProps = 0.55f;

constexpr float kJoint = 0.07f;
constexpr vec2 kStoneShades(0.86f, 0.96f);

// Rounding centres the squares on multiples of 40: x = 50 gives 1.25, so square 1, which spans 20
// to 60. A square's first use creates its empty Prop.
Prop& AreaAt(std::map<std::pair<int, int>, Prop>& areas, vec3 position) {
  const glm::ivec2 square = glm::round(Flat(position) / kAreaSide);
  return areas[{square.x, square.y}];
}

// The stroke runs along the prop's z axis through the middle of its x extent. A solid from x -1 to
// 3 and z -2 to 2, at scale 2, gives a stroke 2 to the side, 8 long and 8 wide.
Stroke FootprintOf(const Prop& prop, vec2 place, float yaw, float scale) {
  const Bounds bounds = prop.Solid.Extent();
  const auto onMap = [&](float z) {
    return place + (Heading(yaw + 90) * bounds.Center().x + Heading(yaw) * z) * scale;
  };
  return {onMap(bounds.Min.z), onMap(bounds.Max.z), bounds.Size().x * scale};
}

// Each leg gives way to its points at one and three quarters while both ends stay, so n points
// become 2n. The course must not be empty.
std::vector<vec2> CutCorners(const std::vector<vec2>& course) {
  std::vector<vec2> result = {course.front()};
  for (std::size_t i = 1; i < course.size(); ++i) {
    result.push_back(glm::mix(course[i - 1], course[i], 0.25f));
    result.push_back(glm::mix(course[i - 1], course[i], 0.75f));
  }
  result.push_back(course.back());
  return result;
}

}  // namespace

// Samples the ground at the place and at the footprint's four corners, so on a slope the prop
// sinks in uphill and none of those corners hangs in the air.
void Island::Put(const Prop& prop, vec2 place, float yaw, float scale) {
  const Stroke footprint = FootprintOf(prop, place, yaw, scale);
  const vec2 aside = Heading(yaw + 90) * (footprint.Width / 2);
  float lowest = _terrain.HeightAt(place);
  for (const vec2& end : {footprint.From, footprint.To}) {
    lowest = std::min({lowest, _terrain.HeightAt(end + aside), _terrain.HeightAt(end - aside)});
  }
  PutAt(prop, Raised(place, lowest), yaw, scale);
}

void Island::PutAt(const Prop& prop, vec3 position, float yaw, float scale) {
  // Settling comes first because it measures height from the prop's own base; once placed, the
  // ground's height would count too.
  const Prop placed = prop.Settled().Placed(position, yaw, scale);
  AreaAt(_areas, position).Add(placed);
  _lootSpots.insert(_lootSpots.end(), placed.LootSpots.begin(), placed.LootSpots.end());
  if (!prop.Solid.Empty()) {
    _footprints.push_back(FootprintOf(prop, Flat(position), yaw, scale));
  }
}

void Island::Row(const Prop& prop, vec2 from, vec2 to, float step) {
  // The step is adjusted to fit whole copies: a distance of 23 at a step of 5 gives 5 copies, 4.6
  // apart.
  const float count = std::max(std::round(glm::distance(from, to) / step), 1.0f);
  for (float i = 0.5f; i < count; ++i) {
    Put(prop, glm::mix(from, to, i / count), YawOf(to - from) - 90);
  }
}

void Island::Strew(const std::vector<Prop>& kinds, const Spread& spread) {
  int left = spread.Count;
  // A crowded disc ends with fewer props than asked and no error: a count of 10 gets at most 120
  // tries.
  for (int tries = spread.Count * kTriesPerProp; tries > 0 && left > 0; --tries) {
    const vec2 place = spread.Center + _dice.InDisc(spread.Radius);
    const float height = _terrain.HeightAt(place);
    if (height < spread.Heights.x || height > spread.Heights.y ||
        _terrain.SlopeAt(place) > kSteepestForProps || IsPaved(place, spread.Room / 2) ||
        RoomAt(place) < spread.Room) {
      continue;
    }
    const Prop& kind = kinds[_dice.Index(kinds.size())];
    // Drawn before the call, since C++ leaves the order of evaluating arguments open and two draws
    // inside it could swap under another compiler.
    const float yaw = _dice.Between(0, 360);
    Put(kind, place, yaw, _dice.Between(spread.Scales.x, spread.Scales.y));
    --left;
  }
}

void Island::Street(vec2 from, vec2 to) {
  constexpr float kDashStep = 5;
  const vec2 along = glm::normalize(to - from);
  const vec2 across(along.y, -along.x);
  for (const float side : {-4.5f, 4.5f}) {
    // Slabs lays rectangles along x and z, hence the limit on direction. From (0, 0) to (0, 30)
    // each pavement is 2 by 30 and begins 3.5 from the middle, where the asphalt ends.
    Slabs((from + to) * 0.5f + across * side, glm::abs(to - from) + glm::abs(across) * 2.0f, 2);
  }
  Paint({from, to, 7, kAsphalt, false, kPaving + 1});
  Prop dash;
  dash.Near = Plane({2.2f, 0.2f}, palette::kWhite).At({0, 0.03f, 0});
  Row(dash, from, to, kDashStep);
  Prop kerbs;
  const float length = glm::distance(from, to);
  kerbs.Near = Slab({3.55f, 0, 0}, {0.25f, 0.07f, length}, palette::kWhite).BothSides();
  Put(kerbs, (from + to) * 0.5f, YawOf(to - from));
}

void Island::Track(std::vector<vec2> course, float width) {
  course = CutCorners(CutCorners(course));
  for (std::size_t i = 1; i < course.size(); ++i) {
    // The border shows 0.45 on each side and lies a layer below the dirt, so the next leg's border
    // cannot cover this leg's dirt.
    Paint({course[i - 1], course[i], width + 0.9f, Hex(0xb0b45e), true, kSoil});
    Paint({course[i - 1], course[i], width, kDirt, true, kSoil + 1});
    const float length = glm::distance(course[i - 1], course[i]);
    for (float along = 0; along < length; along += 1.5f) {
      Fleck(glm::mix(course[i - 1], course[i], along / length), width / 2, 1);
    }
  }
}

void Island::Pave(vec2 center, vec2 size, Color color, int layer) {
  const vec2 half(size.x / 2, 0);
  Paint({center - half, center + half, size.y, color, false, layer});
}

void Island::Slabs(vec2 center, vec2 size, float slabSide, Color color) {
  Pave(center, size, color);
  // The slabs are resized to fill the area: a side of 7 with slabs of 1.5 gets 5 slabs of 1.4.
  const glm::ivec2 count = glm::max(glm::round(size / slabSide), 1.0f);
  const vec2 slab = size / vec2(count);
  for (int i = 0; i < count.x * count.y; ++i) {
    const vec2 cell(i % count.x, i / count.x);
    Inlay(center - size / 2.0f + (cell + 0.5f) * slab, Plane(slab - kJoint, {}), kStoneShades);
  }
}

void Island::Flagstones(vec2 center, vec2 radii) {
  constexpr float kCourse = 1.1f;
  // A ring is laid if at least half of it fits, so the last may pass the outer radius: radii of 2
  // and 5 give rings from 2, 3.1 and 4.2, ending at 5.23.
  for (float inner = radii.x; inner + kCourse / 2 < radii.y; inner += kCourse) {
    const int stones = static_cast<int>(4 + inner * 3.6f);
    const auto corner = [&](float radius, float side) {
      // The joint is turned into an angle at each radius, which keeps it equally wide along the
      // stone. The radius must therefore be above 0.
      return Raised(Heading(side * (180.0f / stones - glm::degrees(kJoint / 2 / radius))) * radius,
                    0);
    };
    const float outer = inner + kCourse - kJoint;
    const Mesh stone = Mesh().AddQuad(corner(inner, -1), corner(outer, -1), corner(outer, 1),
                                      corner(inner, 1), {});
    for (int i = 0; i < stones; ++i) {
      Inlay(center, stone.Turned({0, 360.0f * i / stones + inner * 40, 0}), kStoneShades);
    }
  }
}

void Island::Clearing(vec2 center, float radius, Color color) {
  Fleck(center, radius, static_cast<int>(radius * radius * 0.8f));
  Paint({center, center, 2 * radius + 0.9f, Hex(0xb0b45e), true, kSoil});
  Paint({center, center, 2 * radius, color, true, kSoil + 1});
}

float Island::RoomAt(vec2 place) const {
  float room = _terrain.Reach();
  for (const Stroke& footprint : _footprints) {
    room = std::min(room, footprint.DistanceTo(place));
  }
  return std::max(room, 0.0f);
}

bool Island::IsPaved(vec2 place, float margin) const {
  return std::ranges::any_of(
      _strokes, [&](const Stroke& stroke) { return stroke.DistanceTo(place) < margin; });
}

Mesh Island::Merged(Mesh Prop::*mesh) const {
  Mesh merged;
  for (const auto& [square, props] : _areas) {
    merged.Add(props.*mesh);
  }
  return merged;
}

void Island::Inlay(vec2 place, const Mesh& mesh, vec2 shades) {
  const Color shade = Color().Shade(_inlayDice.Between(shades.x, shades.y));
  const Mesh placed = mesh.Painted(shade).At(Raised(place, 0));
  // The whole mesh goes to the square of its first corner, so it must have one.
  AreaAt(_areas, placed.Corners.front().Position).Inlay.Add(_terrain.Draped(placed));
}

void Island::Fleck(vec2 center, float radius, int count) {
  for (int i = 0; i < count; ++i) {
    const vec2 place = center + _inlayDice.InDisc(radius);
    const float size = _inlayDice.Between(0.1f, 0.32f);
    Inlay(place, Plane({size * 1.5f, size}, {}).Turned({0, size * 9000, 0}), {0.86f, 0.94f});
  }
}

void Island::FleckGrass(int count) {
  constexpr float kTopOfBeach = 1.3f;
  for (int i = 0; i < count; ++i) {
    const vec2 place = _inlayDice.InDisc(_terrain.Radius());
    if (_terrain.HeightAt(place) > kTopOfBeach && !IsPaved(place, 1)) {
      const Mesh blade = Mesh().AddTriangle({-0.2f, 0, 0}, {0, 0, 0.5f}, {0.2f, 0, 0}, {});
      Inlay(place, blade.Turned({0, _inlayDice.Between(0, 360), 0}), {0.86f, 0.93f});
    }
  }
}

Picture Island::GroundPicture() const {
  return PaintGround(_terrain, _strokes, Merged(&Prop::Near), _pixels);
}

}  // namespace assetgen::worlds
