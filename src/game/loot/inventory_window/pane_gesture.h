#pragma once

#include "game/loot/inventory_window/drag_entity.h"

namespace ringfall::core {
class IUiUtility;
}

namespace ringfall::game {

// Turns a drag that begins on one of a pane's items into a request to throw it out or to move it.
class PaneGesture : public IDragListener {
 public:
  void SetDependencies(std::shared_ptr<core::IUiUtility> uiUtility) {
    _uiUtility = std::move(uiUtility);
  }

  void OnDragBegin(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnDragEnd(const PointerEvent& event) final;

  // One for each slot of the group, in its order.
  std::vector<Handle<InventoryGroupElementView>> Elements;
  Handle<RectTransform> ThrowOutArea;
  // Enabled while letting go would throw the item out.
  Handle<Graphic> ThrowOutHighlight;

 protected:
  virtual void RequestThrow(int slot) = 0;
  virtual void RequestMove(int /*slot*/, int /*targetSlot*/) {}
  void EndDrag();

 private:
  bool IsDraggedBy(const PointerEvent& event) const;
  bool IsOver(const RectTransform& area, Vec2 point) const;
  std::optional<int> SlotAt(Vec2 point) const;

  std::shared_ptr<core::IUiUtility> _uiUtility;
  DragEntityInventory _dragEntity;
  int _draggedSlot = 0;
  int _fingerId = 0;
};

}  // namespace ringfall::game
