#pragma once

#include "kestrel/ui/ui_component.h"

namespace kestrel {

// Sets the anchors and positions of an object's active children. It runs whenever one of them is
// drawn, touched or measured, so nobody has to ask for it.
class Layout : public UiComponent {
 public:
  virtual void Arrange() = 0;
  // The direction in which more children make it longer: 0 for x, 1 for y.
  virtual int MainAxis() const = 0;

  float Spacing = 0;
  Edges Padding;
  // Makes the object exactly as long as its children need.
  bool FitsContent = false;

 protected:
  std::vector<RectTransform*> Items() const;
  void Fit(float length) const;
};

enum class EStackDirection { Row, Column };

// A row from the left or a column from the top. Along it, a child without a size shares the spare
// room by its LayoutWeight; across it, such a child is stretched.
class StackLayout final : public Layout {
 public:
  explicit StackLayout(EStackDirection direction) : _direction(direction) {}

  void Arrange() override;
  int MainAxis() const override { return _direction == EStackDirection::Row ? 0 : 1; }

  // Where the children gather when there is room: (0, 0) is upper left and (1, 1) lower right.
  Vec2 Gravity{0.5f};

 private:
  void PlaceAcross(RectTransform& item, int axis) const;

  EStackDirection _direction;
};

// Cells in rows from the top; the columns share the width.
class GridLayout final : public Layout {
 public:
  GridLayout(int columns, float rowHeight) : _columns(columns), _rowHeight(rowHeight) {}

  void Arrange() override;
  int MainAxis() const override { return 1; }

 private:
  int _columns;
  float _rowHeight;
};

}  // namespace kestrel
