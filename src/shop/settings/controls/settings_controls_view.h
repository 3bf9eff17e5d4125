/*
 * Declares the view of the controls page, whose button handles are used as soon as it is bound and
 * so must be set before.
 */
#pragma once

#include "core/windows/window_view.h"
#include "shop/settings/controls/settings_controls.h"
#include "shop/settings/page_buttons.h"

namespace ringfall::shop {

class SettingsControlsView final : public core::FadingWindowView<ESettingsControlsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESettingsControlsLogicUnit> binder) override;

  SettingsPageButtons Buttons;
  Handle<Button> DefaultLayoutButton;
  Handle<Button> AlternateLayoutButton;

 private:
  void MarkChosen(game::EGameUiLayoutMode mode);
};

}  // namespace ringfall::shop
