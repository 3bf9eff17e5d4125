#include "kestrel/ui/routing/hit_test.h"

#include <ranges>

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
  if (!isInside && (object.Children().empty() || FindRunning<Mask>(object))) {
    return nullptr;
  }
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

}  // namespace

SceneObject* FindHit(const Canvas& canvas, Vec2 position) {
  return FindHitIn(canvas.Object(), canvas.RootPlace(), position);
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
  if (const auto* canvas = object.Get<Canvas>()) {
    return canvas->IsRunning() && !canvas->IsInWorld();
  }
  return object.Parent() && IsOpenToTouches(*object.Parent());
}

}  // namespace kestrel
