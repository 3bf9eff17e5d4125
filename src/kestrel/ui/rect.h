#pragma once

#include "kestrel/support/math.h"

namespace kestrel {

// Distances from the four sides of a rectangle.
struct Edges {
  constexpr Edges(float all = 0) : Edges(all, all) {}
  constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}

  bool operator==(const Edges&) const = default;

  float Left, Top, Right, Bottom;
};

// An upright rectangle, y up.
struct Rect {
  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  bool operator==(const Rect&) const = default;

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  // The left and lower edges are inside, the other two outside.
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
  }
  Rect Shrunk(Edges by) const {
    return {Min + Vec2(by.Left, by.Bottom), Max - Vec2(by.Right, by.Top)};
  }
  // The largest rectangle of these proportions that fits in the middle of this one.
  Rect Fitted(Vec2 proportions) const {
    const Vec2 ratio = Size() / proportions;
    return Around(Center(), proportions * std::min(ratio.x, ratio.y));
  }
  Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }

  Vec2 Min{};
  Vec2 Max{};
};

// Where a rectangle lies: its box around its pivot, and the way from there to the screen.
struct Placement {
  Vec2 ToScreen(Vec2 local) const { return Matrix * Vec3(local, 1); }
  // Not finite when the rectangle is scaled to nothing.
  Vec2 ToLocal(Vec2 screen) const { return glm::inverse(Matrix) * Vec3(screen, 1); }
  bool Contains(Vec2 screen) const { return Local.Contains(ToLocal(screen)); }
  // Pixels per unit.
  float Scale() const { return glm::length(Vec2(Matrix[0])); }

  Rect Local;
  glm::mat3 Matrix{1};
};

}  // namespace kestrel
