/*
 * Shows an inventory slot either as an item or as empty. SetEmptyState switches between the two
 * looks, while the setters for sprite and texts change the content but not what is visible, so
 * filling a slot takes both.
 */
#include "game/loot/inventory_window/element_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {
namespace {

void SetShown(const Handle<Graphic>& graphic, bool isShown) {
  if (graphic) {
    graphic->Object().SetActive(isShown);
  }
}

}  // namespace

void InventoryGroupElementView::SetEmptyState(bool state) {
  _isEmpty = state;
  SetShown(ItemImage, !state);
  SetShown(NameText, !state);
  SetShown(CountText, !state);
  SetShown(EmptyImage, state);
}

void InventoryGroupElementView::SetItemSprite(std::shared_ptr<const Texture> sprite) {
  if (ItemImage) {
    ItemImage->SetSprite(std::move(sprite));
  }
}

void InventoryGroupElementView::SetCountText(std::string_view text) {
  if (CountText) {
    CountText->SetText(text);
  }
}

void InventoryGroupElementView::SetNameText(std::string_view text) {
  if (NameText) {
    NameText->SetText(text);
  }
}

// Leaves _isEmpty alone, so a drag can hide the text and afterwards decide by IsEmpty whether it
// comes back.
void InventoryGroupElementView::SetCountTextVisible(bool visible) {
  SetShown(CountText, visible);
}

void InventoryGroupElementView::SetNameTextVisible(bool visible) {
  SetShown(NameText, visible);
}

const RectTransform& InventoryGroupElementView::GetRectTransform() const {
  return Object().Require<RectTransform>();
}

}  // namespace ringfall::game
