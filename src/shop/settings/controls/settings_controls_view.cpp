/*
 * Turns the presses of the page's buttons into events for the logic, and shows which layout is
 * chosen.
 */
#include "shop/settings/controls/settings_controls_view.h"

namespace ringfall::shop {

using enum ESettingsControlsLogicUnit;

void SettingsControlsView::BinderInitialize(core::BinderRef<ESettingsControlsLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Show, Close);
  _binder->AddListenerObject(SelectButton, this, &SettingsControlsView::MarkChosen);
  Buttons.Connect(Sender(OpenButtonPressed), Sender(BackButtonPressed), Sender(CloseButtonPressed));
  DefaultLayoutButton->OnClick.Add(Sender(DefaultLayoutButtonPressed));
  AlternateLayoutButton->OnClick.Add(Sender(AlternateLayoutButtonPressed));
}

// Disabling the chosen layout's button both marks it and keeps it from being pressed again: for
// UiLayoutDefault, only the alternate button stays live.
void SettingsControlsView::MarkChosen(game::EGameUiLayoutMode mode) {
  DefaultLayoutButton->SetInteractable(mode != game::EGameUiLayoutMode::UiLayoutDefault);
  AlternateLayoutButton->SetInteractable(mode != game::EGameUiLayoutMode::UiLayoutAlternate);
}

}  // namespace ringfall::shop
