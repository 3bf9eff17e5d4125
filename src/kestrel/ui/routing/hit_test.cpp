/*
 * Finds the object that a touch reaches, and the screen point at which an object can be touched.
 * FindHit first brings the position into the canvas's own pixels, then walks down from the canvas,
 * asking later siblings before earlier ones and children before their parent. IsOpenToTouches
 * instead climbs from an object to its canvas.
 */
#include "kestrel/ui/routing/hit_test.h"

#include <ranges>

#include "kestrel/render/camera.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/graphic.h"
#include "kestrel/ui/pointer.h"

namespace kestrel {
namespace {

bool LetsTouchesThrough(const SceneObject& object) {
  const auto* group = FindRunning<CanvasGroup>(object);
  return group && !group->BlocksTouches();
}

SceneObject* FindHitIn(SceneObject& object, const Placement& place, Vec2 position) {
  const bool isInside = place.Contains(position);
  // Children may stick out of their parent, so a miss here ends the search only when there are
  // none or a mask cuts them off.
  if (!isInside && (object.Children().empty() || FindRunning<Mask>(object))) {
    return nullptr;
  }
  // Such a group takes its whole subtree out of the search, not just itself.
  if (LetsTouchesThrough(object)) {
    return nullptr;
  }
  for (SceneObject* child : object.Children() | std::views::reverse) {
    if (const auto* transform = FindRunning<RectTransform>(*child)) {
      if (SceneObject* hit = FindHitIn(*child, transform->PlaceIn(place), position)) {
        return hit;
      }
    }
  }
  return isInside && CatchesTouches(object) ? &object : nullptr;
}

// Where the main camera's ray meets the front of a world canvas, in the pixels it is painted in.
std::optional<Vec2> PointOnSign(const Canvas& canvas, Vec2 position) {
  const Camera* camera = Camera::FindMain();
  if (camera == nullptr || LetsTouchesThrough(canvas.Object())) {
    return std::nullopt;
  }
  const Ray ray = camera->ScreenToRay(position);
  const Mat4 toCanvas = glm::inverse(canvas.WorldMatrix());
  const Vec3 origin = toCanvas * Vec4(ray.Origin, 1);
  const Vec3 direction = toCanvas * Vec4(ray.Direction, 0);
  // The front faces negative z, so the ray must start there and head towards positive z. This also
  // keeps the division below from meeting a zero.
  if (origin.z >= 0 || direction.z <= 0) {
    return std::nullopt;
  }
  // From z = -5 with a direction z of 0.5, the ray meets the canvas after 10 direction lengths.
  return Vec2(origin - direction * (origin.z / direction.z));
}

}  // namespace

SceneObject* FindHit(const Canvas& canvas, Vec2 position) {
  const std::optional<Vec2> point = canvas.IsInWorld() ? PointOnSign(canvas, position) : position;
  return point ? FindHitIn(canvas.Object(), canvas.RootPlace(), *point) : nullptr;
}

Vec2 ScreenPointOf(const SceneObject& object, Vec2 fraction) {
  const Placement place = object.Require<RectTransform>().Place();
  const Vec2 point = place.ToScreen(place.Local.At(fraction));
  const Canvas* canvas = object.GetInParents<Canvas>();
  const Camera* camera = canvas && canvas->IsInWorld() ? Camera::FindMain() : nullptr;
  // Without a main camera, a world canvas gives the point in its own pixels.
  return camera ? Vec2(camera->WorldToScreen(canvas->WorldMatrix() * Vec4(point, 0, 1))) : point;
}

bool CatchesTouches(const SceneObject& object) {
  const auto* graphic = FindRunning<Graphic>(object);
  return (graphic && graphic->BlocksTouches()) || FindRunning<IPressListener>(object) ||
         FindRunning<IDragListener>(object);
}

bool IsOpenToTouches(const SceneObject& object) {
  if (!FindRunning<RectTransform>(object) || LetsTouchesThrough(object)) {
    return false;
  }
  // The climb ends at the nearest canvas; an object with none above it is closed to touches.
  if (const auto* canvas = object.Get<Canvas>()) {
    return canvas->IsRunning();
  }
  return object.Parent() && IsOpenToTouches(*object.Parent());
}

}  // namespace kestrel
