/*
 * Places children by writing their anchors, size deltas and anchored positions. Items picks the
 * children that take part, each Arrange walks a position through them, and Span writes one axis of
 * one child, turning marks counted from the top into the upward y of the transforms. Sizes are
 * read back from the same transforms that Span writes, so a child without a size must keep a size
 * of zero or less to be recognised next time.
 */
#include "kestrel/ui/layout.h"

namespace kestrel {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// A place along one axis, counted from the left or the top: a fraction of the parent plus units.
// Layouts that are written in these terms hold for a parent of any size.
struct Mark {
  float Fraction;
  float Units;
};

void Span(RectTransform& item, int axis, Mark from, Mark to, float size) {
  // Seen from below, the fraction is taken from 1 and the offset changes sign, and the far mark
  // becomes the lower one, hence the swap.
  if (axis == kY) {
    from = {1 - from.Fraction, -from.Units};
    to = {1 - to.Fraction, -to.Units};
    std::swap(from, to);
  }
  Vec2 min = item.AnchorMin(), max = item.AnchorMax();
  Vec2 sizeDelta = item.SizeDelta(), position = item.AnchoredPosition();
  min[axis] = from.Fraction;
  max[axis] = to.Fraction;
  sizeDelta[axis] = size;
  // The position is that of the pivot, so the pivot's part of the size is added to the near edge.
  position[axis] = from.Units + size * item.Pivot()[axis];
  item.SetAnchors(min, max);
  item.SetSizeDelta(sizeDelta);
  item.SetAnchoredPosition(position);
}

// `size` is kept as given, so that arranging over and over piles up no rounding errors.
void Span(RectTransform& item, int axis, Mark from, float share, float size) {
  Span(item, axis, from, {from.Fraction + share, from.Units + size}, size);
}

float Before(const Edges& padding, int axis) {
  return axis == kX ? padding.Left : padding.Top;
}

float Total(const Edges& padding, int axis) {
  return axis == kX ? padding.Left + padding.Right : padding.Top + padding.Bottom;
}

bool IsElastic(const RectTransform& item, int axis) {
  return item.SizeDelta()[axis] <= 0;
}

}  // namespace

std::vector<RectTransform*> Layout::Items() const {
  std::vector<RectTransform*> items;
  for (const SceneObject* child : Object().Children()) {
    RectTransform* item = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (item == nullptr || item->IgnoresLayout) {
      continue;
    }
    // A nested layout that fits its content gets its size only by arranging, so it goes first,
    // before the caller reads that size. Arrange calls Items in turn, which settles deeper levels
    // too.
    if (Layout* nested = child->Get<Layout>(); nested && nested->FitsContent) {
      nested->Arrange();
    }
    items.push_back(item);
  }
  return items;
}

void Layout::Fit(float length) const {
  // An empty layout must not pass for an elastic one.
  constexpr float kShortest = 0.01f;
  if (FitsContent) {
    Vec2 size = Transform().SizeDelta();
    size[MainAxis()] = std::max(length, kShortest);
    Transform().SetSizeDelta(size);
  }
}

void StackLayout::Arrange() {
  const int axis = MainAxis();
  const std::vector<RectTransform*> items = Items();
  // Counts everything that does not stretch: padding, gaps and, below, the fixed sizes. The gaps
  // are one fewer than the items, but not -1 for an empty stack.
  float used = Total(Padding, axis) + Spacing * std::max<int>(std::ssize(items) - 1, 0);
  float weights = 0;
  for (const RectTransform* item : items) {
    IsElastic(*item, axis) ? weights += item->LayoutWeight : used += item->SizeDelta()[axis];
  }
  // Elastic children take up all spare room, so gravity matters only without them. With gravity
  // 0.5, no padding, spacing 10 and sizes 30 and 50, `used` is 90 and the cursor starts 45 before
  // the middle.
  const float lead = weights > 0 ? 0 : Gravity[axis];
  Mark cursor{lead, Before(Padding, axis) - lead * used};
  for (RectTransform* item : items) {
    const float share = IsElastic(*item, axis) && weights > 0 ? item->LayoutWeight / weights : 0;
    // An elastic child spans its share of the parent less the same share of `used`. In a parent of
    // 300 with 100 used, weights 1 and 3 give 75 - 25 = 50 and 225 - 75 = 150.
    const float size = IsElastic(*item, axis) ? -share * used : item->SizeDelta()[axis];
    Span(*item, axis, cursor, share, size);
    PlaceAcross(*item, 1 - axis);
    cursor = {cursor.Fraction + share, cursor.Units + size + Spacing};
  }
  Fit(used);
}

void StackLayout::PlaceAcross(RectTransform& item, int axis) const {
  const float before = Before(Padding, axis), padding = Total(Padding, axis);
  if (IsElastic(item, axis)) {
    Span(item, axis, {0, before}, 1, -padding);
  } else {
    const float size = item.SizeDelta()[axis];
    // With gravity 1, padding 5 before and 10 after, and size 20, the child starts at 5 - 35 = -30
    // from the far edge and ends at -10, just short of the padding.
    Span(item, axis, {Gravity[axis], before - Gravity[axis] * (size + padding)}, 0, size);
  }
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const float share = 1.0f / _columns;
  // What each column gives up of its share for padding and gaps. Three columns with spacing 10 and
  // no padding lose 6.67 each, so a parent of 320 gets columns 100 wide, starting at 0, 110 and
  // 220.
  const float width = -(Total(Padding, kX) + Spacing * (_columns - 1)) * share;
  float bottom = Padding.Top;
  for (int i = 0; i < std::ssize(items); ++i) {
    const int column = i % _columns;
    // The integer division comes first and gives the row number.
    const float top = Padding.Top + i / _columns * (_rowHeight + Spacing);
    Span(*items[i], kX, {column * share, Padding.Left + column * (width + Spacing)}, share, width);
    Span(*items[i], kY, {0, top}, 0, _rowHeight);
    bottom = top + _rowHeight;
  }
  Fit(bottom + Padding.Bottom);
}

}  // namespace kestrel
