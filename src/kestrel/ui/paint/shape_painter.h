#pragma once

#include <vector>

#include "kestrel/render/draw_list.h"
#include "kestrel/ui/rect.h"

namespace kestrel {

class GlyphAtlas;

// What a shape is filled with: a colour that runs from top to bottom, times an optional picture.
struct Brush {
  Color Top{1};
  Color Bottom = Top;
  std::shared_ptr<const Texture> Source;
  // The texture coordinates of the shape's lower left (Min) and upper right (Max) corners.
  Rect Uv{{0, 1}, {1, 0}};
};

// Turns shapes, given in a rectangle's own units, into smooth-edged triangles. Clipping is done
// here rather than by the graphics card, so that it can be round or slanted and splits no batch.
class ShapePainter {
 public:
  // Restores the painter's clipping when it ends.
  class ClipScope {
   public:
    explicit ClipScope(ShapePainter& painter) : _painter(painter), _count(painter._clips.size()) {}
    ~ClipScope() { _painter._clips.resize(_count); }

   private:
    ShapePainter& _painter;
    size_t _count;
  };

  ShapePainter(DrawList& list, GlyphAtlas& glyphs) : _list(list), _glyphs(glyphs) {}

  void MoveTo(const Placement& placement, float alpha);
  const Placement& Place() const { return _place; }
  GlyphAtlas& Glyphs() { return _glyphs; }

  // From here on, only what lies to the left of `direction` through `point` is drawn.
  void ClipLeftOf(Vec2 point, Vec2 direction);
  void ClipTo(const Rect& box, float radius);

  void Quad(const Rect& box, const Brush& brush);
  // `softness` is the width over which the edge fades; it is at least a pixel.
  void Fill(const Rect& box, float radius, const Brush& brush, float softness = 0);
  // A line of `width` along the inside of the edge.
  void Stroke(const Rect& box, float radius, float width, const Brush& brush);

 private:
  struct Contour {
    float Inset;
    float Alpha;
  };

  int CornerSteps(float radius) const;
  void AddVertex(Vec2 point, const Rect& box, const Brush& brush, float alpha);
  // Joins each contour to the next with a strip; returns the number of points of one.
  uint32_t AddBands(const Rect& box, float radius, const Brush& brush,
                    std::initializer_list<Contour> contours);
  void Cut(const Vec3& clip);
  void Submit(const Brush& brush);

  DrawList& _list;
  GlyphAtlas& _glyphs;
  Placement _place;
  float _alpha = 1;
  // Screen half-planes: a point (x, y) is kept where dot(clip, (x, y, 1)) is not negative.
  std::vector<Vec3> _clips;
  // The shape being built.
  std::vector<DrawVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace kestrel
