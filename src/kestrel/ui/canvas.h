#pragma once

#include "kestrel/ui/ui_component.h"

namespace kestrel {

// The root of a piece of interface. Children are drawn over their parents and earlier siblings.
// A canvas covers the screen, and is scaled so that at least kReferenceSize units fit.
class Canvas final : public UiComponent {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};
  // Pixels of a world canvas's letters for each of its units.
  static constexpr float kWorldDetail = 1.5f;

  // A higher order is drawn later and touched first.
  explicit Canvas(int order = 0) : _order(order) {}

  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  // Makes it a sign of `size` units that stands in the world at its object's pose, centred, and is
  // read by somebody looking along the object's forward axis. Its buttons take taps from there.
  void PlaceInWorld(Vec2 size, float metresPerUnit);
  bool IsInWorld() const { return _metresPerUnit > 0; }
  // From the pixels that a world canvas is painted in.
  Mat4 WorldMatrix() const;
  // Off, a world canvas shows through whatever stands before it.
  bool DepthTest = true;

  // Screen pixels for each canvas unit.
  static float ScreenScale();
  Placement RootPlace() const;

  void Wake() override;

 private:
  int _order;
  Vec2 _worldSize{};
  float _metresPerUnit = 0;
};

// Fades and locks an object together with its descendants.
class CanvasGroup final : public UiComponent {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // Off, touches pass through to what lies behind.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
  // All three at once.
  void SetShown(bool isShown);

  void Restyle(PaintStyle& style) const override { style.Alpha *= _alpha; }

 private:
  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksTouches = true;
};

// Keeps the children, and their touches, inside the object's rectangle.
class Mask final : public UiComponent {
 public:
  explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

  void ClipChildren(ShapePainter& painter) const override;

 private:
  float _cornerRadius;
};

}  // namespace kestrel
