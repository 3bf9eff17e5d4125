#pragma once

#include "content/kit/widget.h"
#include "lobby/login/login_view.h"
#include "lobby/region_selector/select_region_view.h"

namespace ringfall::content {

// No scene has these two at present. Each fills its place from the top.
lobby::LoginControllerView& AddLoginForm(Widget place);
lobby::SelectRegionView& AddRegionSelector(Widget place);

void RegisterRegionSelectorRow();

}  // namespace ringfall::content
