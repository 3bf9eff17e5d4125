#pragma once

#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

// One slot of a pane. Any of its images and texts may be absent.
class InventoryGroupElementView final : public Component {
 public:
  bool IsEmpty() const { return _isEmpty; }
  void SetEmptyState(bool state);
  void SetItemSprite(std::shared_ptr<const Texture> sprite);
  void SetCountText(std::string_view text);
  void SetNameText(std::string_view text);
  void SetCountTextVisible(bool visible);
  void SetNameTextVisible(bool visible);
  Handle<Image> GetImage() const { return ItemImage; }
  const RectTransform& GetRectTransform() const;

  // It needs a size of its own, since a drag lifts it out of the slot.
  Handle<Image> ItemImage;
  Handle<Image> EmptyImage;
  Handle<Text> NameText;
  Handle<Text> CountText;

 private:
  bool _isEmpty = true;
};

}  // namespace ringfall::game
