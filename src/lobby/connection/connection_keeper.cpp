/*
 * Watches the lobby connection of a menu scene and starts a new one when it is missing or lost.
 * Start and the disconnect callback both lead to Reconnect, which leaves the battle button
 * disabled until the connector calls back. Adverts only change how long the app may stay in the
 * background before it counts as disconnected.
 */
#include "lobby/connection/connection_keeper.h"

#include <limits>

#include "lobby/main_menu/main_menu.h"
#include "services/network/connection/auto_connector.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/disconnect_observer.h"
#include "services/plugins/ads/ads.h"
#include "shop/settings/server/settings_server.h"

namespace ringfall::lobby {

ConnectionKeeper::ConnectionKeeper(
    std::shared_ptr<core::IMainConfig> config,
    std::shared_ptr<services::INetworkDiconnectObserver> disconnectObserver,
    std::shared_ptr<services::INetworkConnector> networkConnector,
    std::shared_ptr<services::IAds> ads,
    std::shared_ptr<shop::ISettingsServerController> serverWindow,
    std::shared_ptr<services::IAutoConnector> autoConnector,
    std::shared_ptr<IMainMenuController> mainMenu)
    : _config(std::move(config)),
      _disconnectObserver(std::move(disconnectObserver)),
      _networkConnector(std::move(networkConnector)),
      _ads(std::move(ads)),
      _serverWindow(std::move(serverWindow)),
      _autoConnector(std::move(autoConnector)),
      _mainMenu(std::move(mainMenu)) {}

void ConnectionKeeper::Start(Delegate<> returnToMainMenu) {
  // Stored first, because Reconnect below calls it at once when the lobby is not joined.
  _returnToMainMenu = std::move(returnToMainMenu);
  if (!_networkConnector->JoinedInLobby()) {
    Reconnect();
  }
  // Sets the configured timeout now; later changes come only from the advert callback.
  SetBackgroundTimeout(false);
  _disconnectObserver->SetDisconnectCallback({this, &ConnectionKeeper::Reconnect});
  _ads->SetOnShowAd({this, &ConnectionKeeper::SetBackgroundTimeout});
  _serverWindow->InitializeRegions(services::PlayableRegions());
}

void ConnectionKeeper::Reconnect() {
  // A disconnect reported during an attempt is dropped, so two attempts never overlap.
  if (_isConnecting) {
    return;
  }
  _returnToMainMenu();
  // Set before the connector is called, so that even an immediate callback would clear the flag
  // last.
  SetConnecting(true);
  _autoConnector->ConnectToBestServer(services::PlayableRegions(),
                                      {this, [this] { SetConnecting(false); }});
}

void ConnectionKeeper::SetConnecting(bool isConnecting) {
  // The flag and the button change together here, so neither can be left behind.
  _isConnecting = isConnecting;
  _mainMenu->SetBattleButtonInteractable(!isConnecting);
}

// An advert may send the app to the background for any length of time.
void ConnectionKeeper::SetBackgroundTimeout(bool isAdvertOpen) {
  _disconnectObserver->SetDisconnectBackgroundTimeout(
      isAdvertOpen
          ? std::numeric_limits<float>::max()
          : _config->GetFloatValue(core::EConfigProperty::DisconnectApplicationPauseTimeoutLobby));
}

}  // namespace ringfall::lobby
