/*
 * Once a frame, in the input phase, this offers the input to the focused field, the shortcuts, the
 * pointers and the immediate pass in turn; while the engine is halted, only the halt screen gets
 * it. Canvases and modals are held by handles that can become empty, so they are checked at each
 * use and swept out when another is added.
 */
#include "kestrel/ui/ui.h"

#include <ranges>

#include "kestrel/input/input.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/log.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/halt_screen.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/paint/canvas_painter.h"
#include "kestrel/ui/routing/hit_test.h"
#include "kestrel/ui/routing/key_shortcuts.h"
#include "kestrel/ui/routing/pointer_router.h"
#include "kestrel/ui/text_field.h"

namespace kestrel {

// Asking for the input here also puts it ahead of the interface in every frame.
Ui::Ui()
    : _input(Input::Current()),
      _pointers(std::make_unique<PointerRouter>(*this)),
      _shortcuts(std::make_unique<KeyShortcuts>(*this)),
      _immediate(std::make_unique<ImmediateGui>()),
      _painter(std::make_unique<CanvasPainter>(*this)),
      _halt(std::make_unique<HaltScreen>()) {}

Ui::~Ui() = default;

Vec2 Ui::ScreenSize() {
  return Renderer::Current().ScreenSize();
}

std::vector<Canvas*> Ui::Canvases() const {
  std::vector<Canvas*> running;
  for (const Handle<Canvas>& canvas : _canvases) {
    if (canvas && canvas->IsRunning()) {
      running.push_back(canvas.Get());
    }
  }
  // The sort is stable, so canvases of equal order stay as they were added, and HitTest, which
  // goes backwards, tries the later one first.
  std::ranges::stable_sort(running, {}, &Canvas::Order);
  return running;
}

SceneObject* Ui::HitTest(Vec2 position) const {
  const std::vector<Canvas*> canvases = Canvases();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (SceneObject* hit = FindHit(*canvas, position)) {
      return hit;
    }
  }
  return nullptr;
}

std::optional<Vec2> Ui::FindTouchPoint(const SceneObject& object) const {
  if (!_isInputEnabled || !Engine::Current().HaltedBy().empty() || !IsOpenToTouches(object)) {
    return std::nullopt;
  }
  // An object that catches no touches itself also counts as reached when the touch lands on
  // something it lies under, or on nothing.
  const bool mayBeMissed = !CatchesTouches(object);
  // Tries up to nine points, the middle first, so that a partly covered object can still be
  // reached near its edges.
  for (const float y : {0.5f, 0.15f, 0.85f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = ScreenPointOf(object, {x, y});
      const SceneObject* hit = HitTest(point);
      const bool isReached =
          hit ? hit->IsUnder(object) || (mayBeMissed && object.IsUnder(*hit)) : mayBeMissed;
      if (isReached && Rect{{0, 0}, ScreenSize()}.Contains(point)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

const SceneObject* Ui::Hovered() const {
  return _pointers->Hovered();
}

void Ui::SetFocus(TextField* field) {
  // The focus moves before the old field finishes, so its listeners already see the new one.
  // Setting the same field again does not end its editing.
  const Handle<TextField> previous = std::exchange(_focused, field);
  if (previous && previous != _focused) {
    Guarded([&] { previous->FinishEditing(); });
  }
}

void Ui::AddCanvas(Canvas& canvas) {
  std::erase_if(_canvases, [](const Handle<Canvas>& each) { return !each; });
  _canvases.push_back(canvas);
}

void Ui::AddModal(SceneObject& object) {
  std::erase_if(_modals, [](const Handle<SceneObject>& each) { return !each; });
  _modals.push_back(object);
}

void Ui::AddShortcut(EKey key, Control& control) {
  _shortcuts->Add(key, control);
}

void Ui::OnPhase(EFramePhase phase, float /*deltaTime*/) {
  if (phase != EFramePhase::Input) {
    return;
  }
  if (Engine& engine = Engine::Current(); !engine.HaltedBy().empty()) {
    return ShowHalt(engine);
  }
  // The field must come first, because it consumes the input that the shortcuts and pointers would
  // otherwise act on.
  FeedFocusedField();
  _shortcuts->Route(_input);
  _pointers->Route(_input);
  _immediate->BeginPass(_input);
  Guarded([this] { OnImmediatePass(*_immediate); });
  // Asked last, since the answer depends on the items of this frame's immediate pass.
  _input.SetPointerNeeded(_input.IsPointerLocked() && IsWaitingForClick());
}

// Only the halt screen hears touches, so that nothing of the game runs.
void Ui::ShowHalt(Engine& engine) {
  _immediate->BeginPass(_input);
  if (_halt->Show(*_immediate, engine.HaltedBy())) {
    engine.RequestQuit();
  }
  _input.SetPointerNeeded(_input.IsPointerLocked() && IsWaitingForClick());
}

bool Ui::IsWaitingForClick() const {
  const auto isOpen = [](const auto& modal) { return modal && IsOpenToTouches(*modal); };
  const auto isButton = [](const ImmediateGui::Item& item) { return !item.Name.empty(); };
  return std::ranges::any_of(_modals, isOpen) || std::ranges::any_of(_immediate->Items(), isButton);
}

void Ui::FeedFocusedField() {
  if (!_focused) {
    return;
  }
  if (!_focused->IsRunning() || !_focused->IsInteractable()) {
    // Returns without consuming anything, so the shortcuts and pointers still get this frame's
    // input.
    return SetFocus(nullptr);
  }
  Guarded([this] { _focused->Edit(_input); });
  _input.ConsumeAll();
}

}  // namespace kestrel
