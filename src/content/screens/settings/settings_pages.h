#pragma once

#include "content/kit/window_frame.h"
#include "shop/settings/controls/settings_controls_view.h"
#include "shop/settings/language/settings_language_view.h"
#include "shop/settings/server/settings_server_view.h"
#include "shop/settings/view_filter/settings_view_filter_view.h"

namespace ringfall::content {

// All settings windows are of one size, so that they read as the pages of one.
inline constexpr Vec2 kSettingsSize{860, 580};

// The windows that are reached from the general one.
shop::SettingsControlsView& AddControlsPage(Widget screen, Widget openButton);
shop::SettingsLanguageView& AddLanguagePage(Widget screen, Widget openButton);
shop::SettingsServerView& AddServerPage(Widget screen, Widget openButton);
shop::SettingsViewFilterView& AddViewFilterPage(Widget screen, Widget openButton);

// Makes the root of a template a region's row.
void BuildRegionRow(SceneObject& root);

}  // namespace ringfall::content
