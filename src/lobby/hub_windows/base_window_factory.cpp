/*
 * Turns a window type into the state object that runs it. States with an Inject list are created
 * by the container, while the two place states are constructed by hand from the container and the
 * local player.
 */
#include "lobby/hub_windows/base_window_factory.h"

#include "lobby/hub_windows/place_states.h"
#include "shop/settings/controls/settings_controls.h"
#include "shop/settings/general/settings_general.h"
#include "shop/settings/language/settings_language.h"
#include "shop/settings/server/settings_server.h"
#include "shop/settings/view_filter/settings_view_filter.h"

namespace ringfall::lobby {

std::shared_ptr<IBaseWindowState> BaseWindowFSMFactory::CreateState(EBaseWindowType windowType) {
  using namespace shop;
  using enum EBaseWindowType;
  switch (windowType) {
    case MainMenu:
      return std::make_shared<MainMenuState>();
    case SettingsGeneral:
      // The second argument is the enumerator, which tells the shared template which state is its
      // own.
      return _container->Create<SettingsState<ISettingsGeneralController, SettingsGeneral>>();
    case SettingsControls:
      return _container->Create<SettingsState<ISettingsControlsController, SettingsControls>>();
    case SettingsServer:
      return _container->Create<SettingsState<ISettingsServerController, SettingsServer>>();
    case SettingsLanguage:
      return _container->Create<SettingsState<ISettingsLanguageController, SettingsLanguage>>();
    case SettingsViewFilter:
      return _container->Create<SettingsState<ISettingsViewFilterController, SettingsViewFilter>>();
    case InventoryWindow:
      return _container->Create<InventoryWindowState>();
    case ShopSkins:
      // The player comes from Initialize, so that call has to precede this one.
      return std::make_shared<ShopSkinsState>(*_container, _localPlayer);
    case Dialogues:
      return std::make_shared<DialoguesState>(*_container, _localPlayer);
    case General:
      return _container->Create<GeneralState>();
  }
  // Reached by a value with no case, such as 7, which the enum skips between ShopSkins and
  // Dialogues.
  throw Error("Unknown state: {}", windowType);
}

}  // namespace ringfall::lobby
