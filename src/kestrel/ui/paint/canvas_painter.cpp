/*
 * Turns the canvases into draw lists each time the renderer collects them. Canvases in the world
 * get a list each, with their own matrix, layer and depth test, while all others share the screen
 * list, which the immediate GUI ends and which is queued last. PaintTree goes down each canvas
 * depth first, handing placement and alpha from parent to child, so parents lie beneath their
 * children.
 */
#include "kestrel/ui/paint/canvas_painter.h"

#include "kestrel/render/renderer.h"
#include "kestrel/support/log.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/paint/shape_painter.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

// One step of an alpha stored in a byte; a fainter object is skipped with its whole subtree.
constexpr float kFaintest = 1.0f / 255;

template <class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
  for (const auto& component : object.Components()) {
    if (auto* part =
            component->IsRunning() ? dynamic_cast<UiComponent*>(component.get()) : nullptr) {
      visit(*part);
    }
  }
}

void PaintTree(ShapePainter& painter, const SceneObject& object, PaintStyle style) {
  // All components restyle before any of them paints, so their order does not matter. The style is
  // this call's own copy, which keeps changes from reaching siblings.
  ForEachRunning(object, [&](UiComponent& part) { part.Restyle(style); });
  // Written as a negation so that a scale that is not a number is skipped too; the painter divides
  // by the scale.
  if (style.Alpha < kFaintest || !(style.Place.Scale() > 0)) {
    return;
  }
  painter.MoveTo(style.Place, style.Alpha);
  ForEachRunning(object, [&](UiComponent& part) { part.Paint(painter, style); });
  // Opened after the object has painted itself, so its clips cut only the children, and kept open
  // until the last child is done.
  const ShapePainter::ClipScope scope(painter);
  ForEachRunning(object, [&](UiComponent& part) { part.ClipChildren(painter); });
  for (const SceneObject* child : object.Children()) {
    if (const auto* transform = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr) {
      PaintTree(painter, *child, {transform->PlaceIn(style.Place), style.Alpha});
    }
  }
}

void PaintCanvas(ShapePainter& painter, const Canvas& canvas) {
  Guarded([&] { PaintTree(painter, canvas.Object(), {canvas.RootPlace()}); });
}

}  // namespace

CanvasPainter::CanvasPainter(const Ui& ui) : _ui(ui) {
  Renderer::Current().OnCollectDrawLists.Add(this, &CanvasPainter::Collect);
}

void CanvasPainter::Collect(DrawQueue& queue) {
  _screenList.Clear();
  ShapePainter screen(_screenList, _screenGlyphs);
  size_t worldCount = 0;
  for (const Canvas* canvas : _ui.Canvases()) {
    if (canvas->IsInWorld()) {
      queue.push_back(&PaintInWorld(*canvas, worldCount++));
    } else {
      PaintCanvas(screen, *canvas);
    }
  }
  _ui.Immediate().Paint(screen);
  queue.push_back(&_screenList);
}

const DrawList& CanvasPainter::PaintInWorld(const Canvas& canvas, size_t listIndex) {
  // Lists are reused by position from frame to frame. The queue holds pointers to them, and a
  // deque leaves its elements in place when it grows at the end.
  DrawList& list =
      listIndex < _worldLists.size() ? _worldLists[listIndex] : _worldLists.emplace_back();
  list.Clear();
  list.World = canvas.WorldMatrix();
  list.Layer = canvas.Object().Layer();
  list.DepthTest = canvas.DepthTest;
  ShapePainter painter(list, _worldGlyphs);
  PaintCanvas(painter, canvas);
  return list;
}

}  // namespace kestrel
