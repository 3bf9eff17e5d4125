/*
 * Declares the region window's view. RegionsListParent and the page buttons must be set before
 * use, as rows are attached under the one and clicks come from the others.
 */
#pragma once

#include "core/windows/window_view.h"
#include "shop/settings/page_buttons.h"
#include "shop/settings/server/settings_server.h"

namespace ringfall::shop {

class SettingsServerView final : public core::WindowView<ESettingsServerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESettingsServerLogicUnit> binder) override;

  SettingsPageButtons Buttons;
  Handle<SceneObject> RegionsListParent;

 private:
  void Attach(SelectRegionRowView* row);
};

}  // namespace ringfall::shop
