/*
 * Shows the filter tiles and reports presses. A tile passes its own index to the callback it was
 * given, while the window's view places tiles and forwards the page buttons as events.
 */
#include "shop/settings/view_filter/settings_view_filter_view.h"

#include "core/ui/attach.h"

namespace ringfall::shop {

using enum ESettingsViewFilterLogicUnit;

void ViewFilterElementView::Initialize(int index, std::string nameKey,
                                       std::shared_ptr<const Texture> sprite) {
  _index = index;
  _nameKey = std::move(nameKey);
  Object().SetName(fmt::format("Preset{}", index));
  IconImage->SetSprite(std::move(sprite));
  // The callback is looked up at the click, so it may be set after Initialize, as the controller
  // does.
  SelectButton->OnClick.Add(this, [this] { _onButtonClick(_index); });
}

// The chosen tile cannot be pressed again, and the border of the others is dimmed to half grey.
void ViewFilterElementView::SetSelectedState(bool selected) {
  SelectButton->SetInteractable(!selected);
  BorderImage->SetColor(selected ? Color(1) : Color(0.5f, 0.5f, 0.5f, 1));
}

void SettingsViewFilterView::BinderInitialize(
    core::BinderRef<ESettingsViewFilterLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Open, Close);
  _binder->AddListenerObject(
      AttachView, this, [this](SceneObject* tile) { core::AttachToList(*tile, *TilesParent); });
  Buttons.Connect(Sender(OnOpenButtonPress), Sender(OnBackButtonPress), Sender(OnCloseButtonPress));
}

}  // namespace ringfall::shop
