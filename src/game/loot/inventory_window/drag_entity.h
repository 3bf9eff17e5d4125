#pragma once

#include "game/loot/inventory_window/element_view.h"
#include "kestrel/ui/pointer.h"

namespace ringfall::game {

// Lifts a slot's picture out, keeps it under the finger, and puts it back.
class DragEntityInventory final {
 public:
  bool InDrag() const { return _inDrag; }
  // The slot that is dragged, or was last.
  const Handle<InventoryGroupElementView>& CurrentElement() const { return _currentElement; }

  void Initialize(InventoryGroupElementView& element);
  void OnDrag(const PointerEvent& event);
  // Does nothing outside a drag.
  void OnEndDrag();

 private:
  void SetTextsVisible(bool visible);

  bool _inDrag = false;
  Handle<InventoryGroupElementView> _currentElement;
  Handle<Image> _draggingImage;
  Handle<SceneObject> _initialParent;
  int _initialSiblingIndex = 0;
  // From its anchors, so that the screen may change its size meanwhile.
  Vec2 _initialPosition{};
  Color _initialColor{1};
};

}  // namespace ringfall::game
