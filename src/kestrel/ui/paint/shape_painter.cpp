/*
 * Turns boxes into triangles with soft edges, clips them and adds them to a draw list. Quad, Fill
 * and Stroke build one shape in the shared vertex and index buffers, and Submit cuts it by each
 * clip line, passes it on and empties the buffers. MoveTo sets the placement and alpha for later
 * shapes, while clip lines are stored in screen space and so stay put when the placement changes.
 */
#include "kestrel/ui/paint/shape_painter.h"

#include <numbers>

namespace kestrel {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kMaxCornerSteps = 24;

// A box of 40 by 20 limits a radius of 50 to 10, and a negative radius becomes 0.
float FitRadius(const Rect& box, float radius) {
  return std::max(0.0f, std::min({radius, box.Size().x / 2, box.Size().y / 2}));
}

// Calls `visit(point, outward)` anticlockwise round a rounded box, `steps` + 1 times a corner.
template <typename Visit>
void WalkOutline(const Rect& box, float radius, int steps, Visit visit) {
  constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  const Rect centers = box.Shrunk(radius);
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      // Corner 0 is the upper right and covers the first quarter turn. `steps` must be at least 1,
      // which CornerSteps sees to.
      const float angle = (corner + static_cast<float>(step) / steps) * kQuarterTurn;
      const Vec2 outward(std::cos(angle), std::sin(angle));
      visit(centers.At(kCorners[corner]) + outward * radius, outward);
    }
  }
}

Rgba8 ToBytes(Color color) {
  // Clamped first, so that nothing wraps round in a byte; adding a half rounds to the nearest.
  return Rgba8(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t),
          Rgba8(glm::mix(Color(a.Tint), Color(b.Tint), t) + 0.5f)};
}

// Zero on the line, positive on the side that is kept.
float Side(const Vec3& clip, const DrawVertex& vertex) {
  return clip.x * vertex.Position.x + clip.y * vertex.Position.y + clip.z;
}

}  // namespace

void ShapePainter::MoveTo(const Placement& placement, float alpha) {
  _place = placement;
  _alpha = alpha;
}

void ShapePainter::ClipLeftOf(Vec2 point, Vec2 direction) {
  const Vec2 normal(-direction.y, direction.x);
  // The normal is the direction turned left: (1, 0) gives (0, 1), which keeps what lies above.
  // Multiplying the line by the inverse matrix carries it from local to screen space, where the
  // vertices are.
  _clips.push_back(Vec3(normal, -glm::dot(normal, point)) * glm::inverse(_place.Matrix));
}

void ShapePainter::ClipTo(const Rect& box, float radius) {
  radius = FitRadius(box, radius);
  // Going anticlockwise, the inside is on the left of every tangent. A rounded box is convex, so
  // the tangents together enclose it.
  WalkOutline(box, radius, CornerSteps(radius), [this](Vec2 point, Vec2 outward) {
    ClipLeftOf(point, {-outward.y, outward.x});
  });
}

void ShapePainter::Quad(const Rect& box, const Brush& brush) {
  if (box.IsEmpty()) {
    return;
  }
  for (const Vec2& corner : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
    AddVertex(box.At(corner), box, brush, 1);
  }
  _indices = {0, 1, 2, 0, 2, 3};
  Submit(brush);
}

void ShapePainter::Fill(const Rect& box, float radius, const Brush& brush, float softness) {
  if (box.IsEmpty()) {
    return;
  }
  // Half the width of the edge, which is at least one screen pixel. At scale 2 without softness it
  // is 0.25, so the alpha falls from full to clear between 0.25 inside the outline and 0.25
  // outside.
  const float fade = std::max(softness, 1 / _place.Scale()) / 2;
  const uint32_t count = AddBands(box, radius, brush, {{fade, 1}, {-fade, 0}});
  // Zigzagging across gives fatter triangles than a fan, and those are faster in software.
  for (uint32_t low = 0, high = count - 1; high - low > 1;) {
    // The inner contour was added first, so its vertices are 0 to count - 1. Their count is even
    // and each step changes the parity of the sum, so the two ends take turns: 0, 7, 1, then 1, 7,
    // 6 for a count of 8.
    const bool isLowNext = (low + high) % 2 == 1;
    _indices.insert(_indices.end(), {low, high, isLowNext ? low + 1 : high - 1});
    isLowNext ? ++low : --high;
  }
  Submit(brush);
}

void ShapePainter::Stroke(const Rect& box, float radius, float width, const Brush& brush) {
  if (box.IsEmpty()) {
    return;
  }
  const float fade = 0.5f / _place.Scale();
  // Keeps the four contours below in order. At scale 1, a width of 3 puts them at -0.5, 0.5, 2.5
  // and 3.5 from the edge, the middle two being opaque.
  width = std::max(width, 2 * fade);
  AddBands(box, radius, brush, {{-fade, 0}, {fade, 1}, {width - fade, 1}, {width + fade, 0}});
  Submit(brush);
}

int ShapePainter::CornerSteps(float radius) const {
  // The gap between an arc and its chords grows with the radius and shrinks with the square of the
  // steps, so the square root keeps it about even. A radius of 100 pixels gets 12 steps.
  const float steps = std::sqrt(radius * _place.Scale()) * 1.2f;
  return steps > 1 ? static_cast<int>(std::min<float>(steps, kMaxCornerSteps)) : 1;
}

void ShapePainter::AddVertex(Vec2 point, const Rect& box, const Brush& brush, float alpha) {
  // Measured in the whole box, not in the contour, so gradient and picture run evenly across all
  // bands. The box must not be empty, which the callers check first.
  const Vec2 fraction = (point - box.Min) / box.Size();
  Color color = glm::mix(brush.Bottom, brush.Top, fraction.y);
  color.a *= alpha * _alpha;
  _vertices.push_back({_place.ToScreen(point), brush.Uv.At(fraction), ToBytes(color)});
}

uint32_t ShapePainter::AddBands(const Rect& box, float radius, const Brush& brush,
                                std::initializer_list<Contour> contours) {
  radius = FitRadius(box, radius);
  // Counted once for all contours, so that vertex i of one faces vertex i + count of the next.
  const int steps = CornerSteps(radius);
  for (const Contour& contour : contours) {
    // An inset beyond half the shorter side would turn the box inside out; a negative one grows
    // the box and needs no limit.
    const float inset = contour.Inset > 0 ? FitRadius(box, contour.Inset) : contour.Inset;
    WalkOutline(box.Shrunk(inset), std::max(radius - inset, 0.0f), steps,
                [&](Vec2 point, Vec2) { AddVertex(point, box, brush, contour.Alpha); });
  }
  const uint32_t count = 4 * (steps + 1);
  for (uint32_t i = 0; i + count < _vertices.size(); ++i) {
    // Wraps round within a contour: with a count of 8, 7 is followed by 0 and 15 by 8. The indices
    // count from 0, so the buffers must be empty when a shape begins.
    const uint32_t next = i - i % count + (i + 1) % count;
    _indices.insert(_indices.end(), {i, next, next + count, i, next + count, i + count});
  }
  return count;
}

void ShapePainter::Cut(const Vec3& clip) {
  const auto isOutside = [&](const DrawVertex& vertex) { return Side(clip, vertex) < 0; };
  if (std::ranges::none_of(_vertices, isOutside)) {
    return;
  }
  const std::vector<uint32_t> triangles = std::exchange(_indices, {});
  for (size_t first = 0; first < triangles.size(); first += 3) {
    // A line cuts at most one corner off a triangle, which leaves up to four.
    uint32_t kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const uint32_t from = triangles[first + i], to = triangles[first + (i + 1) % 3];
      const float a = Side(clip, _vertices[from]), b = Side(clip, _vertices[to]);
      if (a >= 0) {
        kept[count++] = from;
      }
      if ((a >= 0) != (b >= 0)) {
        kept[count++] = static_cast<uint32_t>(_vertices.size());
        // The ends lie on different sides, so a - b is never 0. Distances 3 and -1 put the new
        // vertex at 0.75 of the way.
        _vertices.push_back(Between(_vertices[from], _vertices[to], a / (a - b)));
      }
    }
    // Three corners give one triangle and four give two; a triangle wholly outside kept none and
    // vanishes.
    for (int i = 2; i < count; ++i) {
      _indices.insert(_indices.end(), {kept[0], kept[i - 1], kept[i]});
    }
  }
}

void ShapePainter::Submit(const Brush& brush) {
  // Each line works on what the previous ones left, and the loop ends early once nothing remains.
  for (size_t i = 0; i < _clips.size() && !_indices.empty(); ++i) {
    Cut(_clips[i]);
  }
  if (!_indices.empty()) {
    _list.Add({brush.Source}, _vertices, _indices);
  }
  _vertices.clear();
  _indices.clear();
}

}  // namespace kestrel
