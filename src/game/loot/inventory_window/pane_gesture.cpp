/*
 * Follows one finger from a filled slot to wherever it lets go. The begin handler picks the slot
 * and starts the drag entity, the move handler updates the highlight, and the end handler asks the
 * subclass for a throw or a move.
 */
#include "game/loot/inventory_window/pane_gesture.h"

#include "core/ui/ui_utility.h"

namespace ringfall::game {

// A drag is recognised only after some way, by when a quick finger has left its slot.
void PaneGesture::OnDragBegin(const PointerEvent& event) {
  // Without a utility no drag begins, which also keeps the later handlers from reaching IsOver.
  const auto slot = _uiUtility ? SlotAt(event.PressPosition) : std::nullopt;
  // A second finger cannot take over a running drag.
  if (slot && !_dragEntity.InDrag() && !Elements[*slot]->IsEmpty()) {
    _draggedSlot = *slot;
    _fingerId = event.FingerId;
    _dragEntity.Initialize(*Elements[*slot]);
    OnDrag(event);
  }
}

void PaneGesture::OnDrag(const PointerEvent& event) {
  if (IsDraggedBy(event)) {
    _dragEntity.OnDrag(event);
    ThrowOutHighlight->SetEnabled(IsOver(*ThrowOutArea, event.Position));
  }
}

void PaneGesture::OnDragEnd(const PointerEvent& event) {
  if (!IsDraggedBy(event)) {
    return;
  }
  // Tested before the slots, so the throw area wins where the two overlap.
  if (IsOver(*ThrowOutArea, event.Position)) {
    _dragEntity.CurrentElement()->SetEmptyState(true);
    RequestThrow(_draggedSlot);
  } else if (const auto target = SlotAt(event.Position); target && target != _draggedSlot) {
    RequestMove(_draggedSlot, *target);
  }
  EndDrag();
}

// Also handles ResetDragState, so it can run when no drag is in progress.
void PaneGesture::EndDrag() {
  _dragEntity.OnEndDrag();
  ThrowOutHighlight->SetEnabled(false);
}

bool PaneGesture::IsDraggedBy(const PointerEvent& event) const {
  return _dragEntity.InDrag() && event.FingerId == _fingerId;
}

bool PaneGesture::IsOver(const RectTransform& area, Vec2 point) const {
  return _uiUtility->GetScreenCoordinates(area).Contains(point);
}

std::optional<int> PaneGesture::SlotAt(Vec2 point) const {
  for (int slot = 0; slot < std::ssize(Elements); ++slot) {
    if (IsOver(Elements[slot]->GetRectTransform(), point)) {
      return slot;
    }
  }
  return std::nullopt;
}

}  // namespace ringfall::game
