#pragma once

#include <memory>

#include "kestrel/input/key.h"
#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace kestrel {

class Canvas;
class CanvasPainter;
class Control;
class Engine;
class HaltScreen;
class ImmediateGui;
class Input;
class KeyShortcuts;
class PointerRouter;
class SceneObject;
class TextField;

// The interface of one engine: it hands touches and keys to the canvases before the frame's
// updates, and paints them when the frame is drawn. With drawing off an idle frame does no work.
class Ui final : public Service<Ui> {
 public:
  Ui();
  ~Ui() override;

  // In pixels.
  static Vec2 ScreenSize();

  // The running canvases, lowest first.
  std::vector<Canvas*> Canvases() const;
  // The object that a touch at this screen position would land on, or null.
  SceneObject* HitTest(Vec2 position) const;
  // A screen position at which a finger reaches the object; none when it is hidden or covered.
  std::optional<Vec2> FindTouchPoint(const SceneObject& object) const;

  // Off, the canvases get neither touches nor keys. The immediate pass still does.
  bool IsInputEnabled() const { return _isInputEnabled; }
  void SetInputEnabled(bool isEnabled) { _isInputEnabled = isEnabled; }

  // Raised once a frame, drawn or not.
  Event<ImmediateGui&> OnImmediatePass;
  const ImmediateGui& Immediate() const { return *_immediate; }

  // What the mouse would press, or null.
  const SceneObject* Hovered() const;
  // The field that gets all keys, or null.
  TextField* Focused() const { return _focused.Get(); }
  void SetFocus(TextField* field);

  void AddCanvas(Canvas& canvas);
  // While this object is open to touches, a locked mouse is free.
  void AddModal(SceneObject& object);
  void AddShortcut(EKey key, Control& control);
  void OnPhase(EFramePhase phase, float deltaTime) override;

 private:
  void FeedFocusedField();
  void ShowHalt(Engine& engine);
  bool IsWaitingForClick() const;

  Input& _input;
  std::vector<Handle<Canvas>> _canvases;
  std::vector<Handle<SceneObject>> _modals;
  std::unique_ptr<PointerRouter> _pointers;
  std::unique_ptr<KeyShortcuts> _shortcuts;
  std::unique_ptr<ImmediateGui> _immediate;
  std::unique_ptr<CanvasPainter> _painter;
  std::unique_ptr<HaltScreen> _halt;
  Handle<TextField> _focused;
  bool _isInputEnabled = true;
};

}  // namespace kestrel
