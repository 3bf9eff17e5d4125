/*
 * Drags a slot's own picture, not a copy of it. Initialize notes where the picture sat and how it
 * looked, then moves it under the canvas; OnDrag keeps it at the pointer, and OnEndDrag restores
 * what was noted. OnDrag needs a drag in progress, as the handle to the picture is empty outside
 * one.
 */
#include "game/loot/inventory_window/drag_entity.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {

const Color kDraggingImageColor{1, 1, 1, 180 / 255.f};

void DragEntityInventory::Initialize(InventoryGroupElementView& element) {
  _currentElement = element;
  _draggingImage = element.GetImage();
  SceneObject& picture = _draggingImage->Object();
  _initialParent = picture.Parent();
  _initialSiblingIndex = picture.SiblingIndex();
  _initialPosition = _draggingImage->Transform().AnchoredPosition();
  _initialColor = _draggingImage->GetColor();

  // The old parent and sibling index must be read before this move changes them.
  _draggingImage->Transform().MoveUnder(Handle(picture.GetInParents<Canvas>())->Object());
  _draggingImage->SetColor(kDraggingImageColor);
  SetTextsVisible(false);
  _inDrag = true;
}

void DragEntityInventory::OnDrag(const PointerEvent& event) {
  _draggingImage->Transform().SetScreenPosition(event.Position);
}

void DragEntityInventory::OnEndDrag() {
  if (!std::exchange(_inDrag, false)) {
    return;
  }
  const Handle<Image> image = std::exchange(_draggingImage, {});
  image->Transform().MoveUnder(*_initialParent);
  // The index counts among the children of the old parent, so it is set after the move back.
  image->Object().SetSiblingIndex(_initialSiblingIndex);
  image->Transform().SetAnchoredPosition(_initialPosition);
  image->SetColor(_initialColor);
  // The slot may have been emptied or filled during the drag, so the texts follow its present
  // state.
  SetTextsVisible(!_currentElement->IsEmpty());
}

void DragEntityInventory::SetTextsVisible(bool visible) {
  _currentElement->SetCountTextVisible(visible);
  _currentElement->SetNameTextVisible(visible);
}

}  // namespace ringfall::game
