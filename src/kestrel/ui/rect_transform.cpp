/*
 * Works out where a rectangle lies by climbing to its canvas and combining placements on the way
 * back down. The setters run the same sums backwards, from a wanted place to an anchored position.
 */
#include "kestrel/ui/rect_transform.h"

#include "kestrel/ui/canvas.h"
#include "kestrel/ui/layout.h"

namespace kestrel {

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (position != AnchoredPosition()) {
    Object().SetLocalPosition({position, 0});
  }
}

Vec2 RectTransform::PivotOffset() const {
  const Vec2 anchor = AnchorPoint(ParentPlace().Local);
  return anchor + AnchoredPosition();
}

void RectTransform::SetPivotOffset(Vec2 offset) {
  SetAnchoredPosition(offset - AnchorPoint(ParentPlace().Local));
}

void RectTransform::SetScreenPosition(Vec2 position) {
  // Under a parent scaled to nothing no offset exists, and the position stays as it was.
  if (const Vec2 offset = ParentPlace().ToLocal(position); IsFinite(offset)) {
    SetPivotOffset(offset);
  }
}

Rect RectTransform::ScreenRect() const {
  const Placement place = Place();
  return {place.ToScreen(place.Local.Min), place.ToScreen(place.Local.Max)};
}

void RectTransform::MoveUnder(SceneObject& parent) {
  const Placement before = Place();
  Object().SetParent(&parent, EKeep::LocalPose);
  // The anchors now span the new parent, so the difference goes into the size delta: a filling
  // rectangle 200 wide, moved under a parent 300 wide, gets -100.
  _sizeDelta += before.Local.Size() - Size();
  SetScreenPosition(before.ToScreen({}));
}

Placement RectTransform::Place() const {
  if (const Canvas* canvas = Object().Get<Canvas>()) {
    return canvas->RootPlace();
  }
  return PlaceIn(ParentPlace());
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
  // Arranging comes first, so that the values read below include whatever it changes.
  if (Layout* layout = Object().Get<Layout>()) {
    layout->Arrange();
  }
  const Quat& turn = Object().LocalRotation();
  // The cosine and sine of the roll, from half-angle terms: a quarter turn has z = w = 0.707 and
  // gives (0, 1).
  const Vec2 right(1 - 2 * turn.z * turn.z, 2 * turn.w * turn.z);
  const Vec3& scale = Object().LocalScale();
  const glm::mat3 own(Vec3(right * scale.x, 0), Vec3(-right.y, right.x, 0) * scale.y,
                      Vec3(AnchorPoint(parent.Local) + AnchoredPosition(), 1));
  return {LocalRect(parent.Local), parent.Matrix * own};
}

Placement RectTransform::ParentPlace() const {
  const SceneObject* parent = Object().Parent();
  const RectTransform* transform = parent ? parent->Get<RectTransform>() : nullptr;
  return transform ? transform->Place() : Placement{};
}

Rect RectTransform::LocalRect(const Rect& parent) const {
  const Vec2 size = parent.Size() * _anchors.Size() + _sizeDelta;
  // The pivot is the origin: a width of 380 with pivot 0.5 runs from -190 to 190.
  return {-_pivot * size, (1.0f - _pivot) * size};
}

}  // namespace kestrel
