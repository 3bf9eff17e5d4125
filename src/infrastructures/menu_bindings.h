#pragma once

#include "infrastructures/menu_views.h"
#include "kestrel/support/container.h"

namespace ringfall::shop {
class ISkinAvatarController;
}

namespace ringfall::core {

// A match's two settings windows, its view filter and the currency icons.
void BindMatchSettings(Container& container);
void ConnectMatchSettings(Container& container, const SettingsViews& views);
void StartMatchSettings(Container& container);
void DisposeMatchSettings(Container& container);

// The windows and panels of MenuViews, with their tables. They need the scene's sounds, pools,
// wallet, statistics and message box. The scene still has to give the server window its regions and
// its updates.
void BindMenus(Container& container);
void ConnectMenus(Container& container, const MenuViews& views);
// After the wallet is loaded, and before the scene's window machine starts.
void StartMenus(Container& container, const MenuViews& views,
                std::shared_ptr<shop::ISkinAvatarController> skinPreview);
void DisposeMenus(Container& container);

}  // namespace ringfall::core
