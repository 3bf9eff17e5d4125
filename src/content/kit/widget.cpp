/*
 * Implements the chained calls that place, lay out and style a scene object. A Widget only refers
 * to its object, so the calls are const, change the object and return a Widget for the same one.
 * An axis counts as sized when its two anchors are equal and as stretched when they differ. At and
 * Margin read this, so the size is set first, then At, then Margin.
 */
#include "content/kit/widget.h"

#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/layout.h"
#include "kestrel/ui/text.h"

namespace ringfall::content {
namespace {

Widget Space(Widget widget, Layout& layout, float spacing, Edges padding) {
  layout.Spacing = spacing;
  layout.Padding = padding;
  return widget;
}

}  // namespace

Widget::Widget(SceneObject& object) : _object(&object) {
  object.GetOrAdd<RectTransform>();
}

// Moves the anchors of sized axes only: after Width(34), kMiddleLeft pins x to the left edge while
// y still spans the parent. The pivot changes on both axes, and the offset replaces the position
// that an earlier Margin gave.
Widget Widget::At(Vec2 place, Vec2 offset) const {
  RectTransform& transform = Transform();
  const glm::bvec2 hasSize = glm::equal(transform.AnchorMin(), transform.AnchorMax());
  transform.SetAnchors(glm::mix(transform.AnchorMin(), place, hasSize),
                       glm::mix(transform.AnchorMax(), place, hasSize));
  transform.SetPivot(place);
  transform.SetAnchoredPosition(offset);
  return *this;
}

// A positive length pins both anchors to the pivot and is the size itself. Zero or less stretches
// the axis over the parent and is added to the parent's length, so -20 makes it 20 shorter. The
// other axis keeps its values.
Widget Widget::Length(int axis, float length) const {
  RectTransform& transform = Transform();
  Vec2 min = transform.AnchorMin(), max = transform.AnchorMax(), size = transform.SizeDelta();
  min[axis] = length > 0 ? transform.Pivot()[axis] : 0;
  max[axis] = length > 0 ? transform.Pivot()[axis] : 1;
  size[axis] = length;
  transform.SetAnchors(min, max);
  transform.SetSizeDelta(size);
  return *this;
}

// On a stretched axis the margins are taken off the size: 56 and 16 in a button 220 wide leave
// 148, moved 20 to the right of the middle. A sized axis keeps its size and only moves: by the low
// margin at pivot 0, by minus the high one at pivot 1.
Widget Widget::Margin(Edges margin) const {
  RectTransform& transform = Transform();
  const Vec2 low(margin.Left, margin.Bottom), high(margin.Right, margin.Top);
  const glm::bvec2 hasSize = glm::equal(transform.AnchorMin(), transform.AnchorMax());
  transform.SetSizeDelta(glm::mix(-(low + high), transform.SizeDelta(), hasSize));
  transform.SetAnchoredPosition(glm::mix(low, -high, transform.Pivot()));
  return *this;
}

Widget Widget::Span(Vec2 from, Vec2 to) const {
  Transform().SetAnchors(from, to);
  // With no extra size the rectangle is just the given fractions of the parent: 0.22 to 0.78
  // covers 56 percent.
  Transform().SetSizeDelta({});
  return *this;
}

Widget Widget::Weight(float share) const {
  Transform().LayoutWeight = share;
  return *this;
}

Widget Widget::Floating() const {
  Transform().IgnoresLayout = true;
  return *this;
}

Widget Widget::Turned(float anticlockwiseDegrees) const {
  _object->SetLocalEulerAngles({0, 0, anticlockwiseDegrees});
  return *this;
}

Widget Widget::Row(float spacing, Edges padding) const {
  return Space(*this, Add<StackLayout>(EStackDirection::Row), spacing, padding)
      .Gravity(kMiddleLeft);
}

Widget Widget::Column(float spacing, Edges padding) const {
  return Space(*this, Add<StackLayout>(EStackDirection::Column), spacing, padding).Gravity(kTop);
}

Widget Widget::Grid(int columns, float rowHeight, float spacing, Edges padding) const {
  return Space(*this, Add<GridLayout>(columns, rowHeight), spacing, padding);
}

Widget Widget::Gravity(Vec2 place) const {
  // Places count upwards from the bottom and the layout's gravity downwards from the top, so the
  // top's y of 1 becomes 0. Row or Column must have added the StackLayout.
  _object->Require<StackLayout>().Gravity = {place.x, 1 - place.y};
  return *this;
}

Widget Widget::Fitted() const {
  auto& layout = _object->Require<Layout>();
  layout.FitsContent = true;
  // Any positive length would do here: it pins the axis to the pivot, and the layout then sets the
  // real size. So At belongs before this call.
  return Length(layout.MainAxis(), 1);
}

Widget Widget::Clipped(float cornerRadius) const {
  Add<Mask>(cornerRadius);
  return *this;
}

Widget Widget::Colored(const Color& color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

Widget Widget::Rounded(float radius) const {
  Get<Image>().Shape.CornerRadius = radius;
  return *this;
}

Widget Widget::Bordered(const Color& color, float width) const {
  ImageShape& shape = Get<Image>().Shape;
  shape.BorderColor = color;
  shape.BorderWidth = width;
  return *this;
}

Widget Widget::FontSize(float size) const {
  Get<Text>().Format.Size = size;
  return *this;
}

Widget Widget::Bold() const {
  Get<Text>().Format.Weight = EFontWeight::Bold;
  return *this;
}

Widget Widget::Aligned(ETextAlign align) const {
  Get<Text>().Format.Align = align;
  return *this;
}

Widget Widget::Wrapped() const {
  Get<Text>().Format.Wrap = true;
  return *this;
}

Widget Widget::Outlined(float width) const {
  Text& text = Get<Text>();
  text.OutlineWidth = width;
  text.OutlineColor = WithAlpha(theme::kNight, 0.8f);
  return *this;
}

Widget Widget::Key(EKey key) const {
  Get<Control>().AddKey(key);
  return *this;
}

Widget Widget::Blocking(bool blocks) const {
  // It takes a Graphic to stop touches, so an object without one gets an invisible Image.
  if (!_object->Get<Graphic>()) {
    Add<Image>().SetColor(Color(0));
  }
  Get<Graphic>().SetBlocksTouches(blocks);
  return *this;
}

Widget Widget::Inactive() const {
  _object->SetActive(false);
  return *this;
}

Widget Widget::Hidden() const {
  Get<CanvasGroup>().SetShown(false);
  return *this;
}

Widget AddScreen(std::string name, ECanvasOrder order) {
  const Widget screen = SceneObject::Create(std::move(name));
  screen.Add<Canvas>(static_cast<int>(order));
  return screen;
}

Widget AddSign(SceneObject& object, Vec2 size, float width) {
  const Widget sign = object;
  // The second argument is the world length of one canvas unit: 200 units shown 2 wide give 0.01.
  // The height follows the same scale, and size.x must not be zero.
  sign.Add<Canvas>().PlaceInWorld(size, width / size.x);
  return sign;
}

Widget AddArea(Widget parent, std::string name) {
  return parent.Object().AddChild(std::move(name));
}

Widget AddRow(Widget parent, std::string name, float spacing) {
  return AddArea(parent, std::move(name)).Row(spacing);
}

Widget AddColumn(Widget parent, std::string name, float spacing) {
  return AddArea(parent, std::move(name)).Column(spacing);
}

}  // namespace ringfall::content
