/*
 * Declares the tile of a single filter and the window that holds the tiles. The controller sets a
 * tile up, gives it a callback and later calls SetSelectedState and SetName on it, while the
 * window's view does no more than place it.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "shop/settings/page_buttons.h"
#include "shop/settings/view_filter/settings_view_filter.h"

namespace ringfall::shop {

// One filter's tile.
class ViewFilterElementView final : public Component {
 public:
  // Adds a click handler each time, so call it once per tile.
  void Initialize(int index, std::string nameKey, std::shared_ptr<const Texture> sprite);

  int Index() const { return _index; }
  const std::string& NameKey() const { return _nameKey; }
  // The callback receives the tile's preset index.
  void SetOnButtonClick(Delegate<int> onButtonClick) { _onButtonClick = std::move(onButtonClick); }
  void SetSelectedState(bool selected);
  void SetName(std::string_view text) { NameText->SetText(text); }

  Handle<Image> BorderImage;
  Handle<Image> IconImage;
  Handle<Text> NameText;
  Handle<Button> SelectButton;

 private:
  int _index = 0;
  // The translation key. The shown text is set apart from it by SetName.
  std::string _nameKey;
  Delegate<int> _onButtonClick;
};

class SettingsViewFilterView final : public core::WindowView<ESettingsViewFilterLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESettingsViewFilterLogicUnit> binder) override;

  SettingsPageButtons Buttons;
  Handle<SceneObject> TilesParent;
};

}  // namespace ringfall::shop
