/*
 * Builds solids out of rings of points that Skin joins with quads. Loft makes its rings from
 * rectangular sections and serves the boxes and tapers; Lathe spins a profile and serves
 * cylinders, cones and spheres. Extrude skins an outline along z and closes it with caps that Fill
 * cuts into triangles. Winding decides which way a face looks, so the order of points matters at
 * each stage.
 */
#include "assetgen/kit/shapes.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

using Ring = std::vector<vec3>;

// Joins rings of equal length; each winds so that it faces the next.
Mesh Skin(const std::vector<Ring>& rings, Color color) {
  Mesh mesh;
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring& low = rings[level - 1];
    const Ring& high = rings[level];
    for (std::size_t i = 0; i < low.size(); ++i) {
      // Wraps round, so the last point joins the first; a ring must not repeat its first point at
      // the end.
      const std::size_t next = (i + 1) % low.size();
      mesh.AddQuad(low[i], low[next], high[next], high[i], color);
    }
  }
  return mesh;
}

// Gives eight points even without a bevel, when they coincide in pairs, so that plain and bevelled
// sections can be joined. Size (4, 2) with Bevel 0.5 starts at x = 2, z = 0.5.
Ring RingOf(const Section& section) {
  const vec2 half = section.Size * 0.5f;
  // A bevel beyond half the size stops at the middle of the side instead of crossing over.
  const vec2 cut = glm::max(half - section.Bevel, vec2(0));
  const Outline corners = {{half.x, cut.y},   {half.x, -cut.y}, {cut.x, -half.y}, {-cut.x, -half.y},
                           {-half.x, -cut.y}, {-half.x, cut.y}, {-cut.x, half.y}, {cut.x, half.y}};
  Ring ring;
  for (const vec2& corner : corners) {
    ring.push_back(section.Center + vec3(corner.x, 0, corner.y));
  }
  return ring;
}

float Cross(vec2 a, vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return area / 2;
}

// An ear is a left turn with no other point of the outline inside it or on its border. Corners are
// compared by value, so a repeat of one of them does not block the ear.
bool IsEar(const Outline& outline, vec2 a, vec2 b, vec2 c) {
  return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](vec2 p) {
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                  Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
         });
}

// Fills an anticlockwise outline by clipping ears; the result faces +z.
Mesh Fill(Outline outline, Color color) {
  Mesh mesh;
  // Each clip removes one point and starts again from the front, as its neighbours may now be
  // ears: an L of 6 points gives 4 triangles. A whole pass without an ear ends the loop.
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const vec2 a = outline[(i + outline.size() - 1) % outline.size()];
    const vec2 c = outline[(i + 1) % outline.size()];
    if (IsEar(outline, a, outline[i], c)) {
      mesh.AddTriangle({a, 0}, {outline[i], 0}, {c, 0}, color);
      outline.erase(outline.begin() + static_cast<long>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return mesh;
}

// Moves each point along the sum of its two edges' left normals, which points inwards when the
// outline is anticlockwise. At a square corner the divisor is 1, so the point moves by `distance`
// along both axes. Neighbouring points must differ, or normalising divides by zero.
Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.5f;
  Outline result;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
    const vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
    const vec2 inward(-in.y - out.y, in.x + out.x);
    // The lower limit takes over at turns sharper than 120 degrees and keeps a thin tip from
    // shooting far away.
    result.push_back(outline[i] +
                     inward * distance / std::max(1 + glm::dot(in, out), kSharpestMitre));
  }
  return result;
}

Ring AtDepth(const Outline& outline, float z) {
  Ring ring;
  for (const vec2& point : outline) {
    ring.emplace_back(point, z);
  }
  return ring;
}

}  // namespace

Mesh Box(vec3 size, Color color) {
  const vec2 base(size.x, size.z);
  return Loft({{{0, -size.y / 2, 0}, base}, {{0, size.y / 2, 0}, base}}, color);
}

// Opposite corners in either order work: the size takes the absolute difference and the centre is
// symmetric.
Mesh BoxBetween(vec3 min, vec3 max, Color color) {
  return Box(glm::abs(max - min), color).At((min + max) * 0.5f);
}

// The end sections shrink by the same bevel that cuts the corners of the middle ones, so their
// edges line up. A unit cube with bevel 0.1 has sections at y = -0.5, -0.4, 0.4 and 0.5, the outer
// two 0.8 wide.
Mesh BevelBox(vec3 size, float bevel, Color color) {
  const vec2 base(size.x, size.z);
  const float top = size.y / 2;
  return Loft({{{0, -top, 0}, base - 2 * bevel},
               {{0, bevel - top, 0}, base, bevel},
               {{0, top - bevel, 0}, base, bevel},
               {{0, top, 0}, base - 2 * bevel}},
              color);
}

Mesh Taper(vec2 bottom, vec2 top, float height, Color color) {
  return Loft({{{0, 0, 0}, bottom}, {{0, height, 0}, top}}, color);
}

Mesh Plane(vec2 size, Color color) {
  const vec2 half = size * 0.5f;
  Mesh mesh;
  mesh.AddQuad({half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y},
               {-half.x, 0, half.y}, color);
  for (Vertex& corner : mesh.Corners) {
    // The +z edge gets v = 0 and the -z edge v = 1.
    corner.Uv = {0.5f + corner.Position.x / size.x, 0.5f - corner.Position.z / size.y};
  }
  return mesh;
}

Mesh Lathe(const Outline& profile, int sides, Color color) {
  std::vector<Ring> rings;
  for (const vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // The half step turns a flat side, not a corner, towards +z; four sides give a box square to
      // the axes.
      const float angle = glm::two_pi<float>() * (side + 0.5f) / sides;
      ring.emplace_back(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
    }
  }
  return Skin(rings, color);
}

Mesh Cylinder(float radius, float height, int sides, Color color) {
  return Cone(radius, radius, height, sides, color);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int sides, Color color) {
  // Starting and ending at radius 0 adds the two end discs.
  return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides, color);
}

// Eight sides give 4 bands, with rings at 45, 90 and 135 degrees between the poles. The poles are
// written as exact zeros because the sine of a float pi is not quite 0.
Mesh Sphere(float radius, int sides, Color color) {
  const int bands = std::max(2, (sides + 1) / 2);
  Outline profile = {{0, -radius}};
  for (int band = 1; band < bands; ++band) {
    const float angle = glm::pi<float>() * band / bands;
    profile.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
  }
  profile.emplace_back(0, radius);
  return Lathe(profile, sides, color);
}

// Tilts away from +y by the pitch, then swings round y by the yaw: +x gives 90 and 90 degrees. The
// length of the direction does not matter, so callers pass plain differences.
quat UpTo(vec3 direction) {
  const float pitch = std::atan2(std::hypot(direction.x, direction.z), direction.y);
  return Euler(glm::degrees(vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Mesh Rod(vec3 from, vec3 to, float fromRadius, float toRadius, int sides, Color color) {
  const Mesh upright = Cone(fromRadius, toRadius, glm::distance(from, to), sides, color);
  // The cone's base is centred on the origin, so turning it before the move keeps that end on
  // `from`.
  return upright.Rotated(UpTo(to - from)).At(from);
}

Mesh Beam(vec3 from, vec3 to, vec2 section, Color color) {
  return Taper(section, section, glm::distance(from, to), color).Rotated(UpTo(to - from)).At(from);
}

Mesh Extrude(Outline outline, float depth, Color color, float bevel) {
  // Inset and Fill both rely on an anticlockwise outline; a clockwise one would grow instead of
  // shrink and yield no caps.
  if (SignedArea(outline) < 0) {
    std::ranges::reverse(outline);
  }
  const Outline rim = Inset(outline, bevel);
  const float front = depth / 2;
  const Mesh cap = Fill(rim, color);
  return Join({Skin({AtDepth(rim, -front), AtDepth(outline, bevel - front),
                     AtDepth(outline, front - bevel), AtDepth(rim, front)},
                    color),
               cap.At({0, 0, front}), cap.InsideOut().At({0, 0, -front})});
}

Mesh Profile(const Outline& outline, float thickness, Color color, float bevel) {
  // Columns come first: x goes to z, y stays and z goes to -x. That is a rotation, so faces keep
  // their winding, which a plain swap of x and z would flip.
  const mat4 xToZ(0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1);
  return Extrude(outline, thickness, color, bevel).Transformed(xToZ);
}

Mesh Loft(const std::vector<Section>& sections, Color color) {
  std::vector<Ring> rings;
  for (const Section& section : sections) {
    rings.push_back(RingOf(section));
  }
  Mesh mesh = Skin(rings, color);
  // Only after Skin has used the ring: reversed, it makes the bottom face look down. At least one
  // section is needed.
  std::ranges::reverse(rings.front());
  return mesh.AddFace(rings.front(), color).AddFace(rings.back(), color);
}

}  // namespace assetgen
