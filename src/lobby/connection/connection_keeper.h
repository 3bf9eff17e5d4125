/*
 * Declares the object that keeps a menu scene connected, and the interface through which a scene
 * sets it going. The keeper shares ownership of its collaborators and is passive until Start,
 * which hands it the way back to the menu and hooks it to the disconnect and advert callbacks.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "kestrel/support/delegate.h"

namespace ringfall::services {
class IAds;
class IAutoConnector;
class INetworkConnector;
class INetworkDiconnectObserver;
}  // namespace ringfall::services

namespace ringfall::shop {
class ISettingsServerController;
}

namespace ringfall::lobby {

class IMainMenuController;

// Gives a menu scene's ConnectionKeeper the way back to that scene's main menu.
class INetworkUiBuilder {
 public:
  // Virtual, so that a builder can be destroyed through this interface.
  virtual ~INetworkUiBuilder() = default;
  virtual void Build() = 0;
};

// Keeps a menu scene usable while the connection is made or lost.
class ConnectionKeeper final : public Listener {
 public:
  using Inject = Needs<core::IMainConfig, services::INetworkDiconnectObserver,
                       services::INetworkConnector, services::IAds, shop::ISettingsServerController,
                       services::IAutoConnector, IMainMenuController>;
  // Only stores the dependencies, in the order of Inject; nothing is subscribed or connected
  // before Start.
  ConnectionKeeper(std::shared_ptr<core::IMainConfig> config,
                   std::shared_ptr<services::INetworkDiconnectObserver> disconnectObserver,
                   std::shared_ptr<services::INetworkConnector> networkConnector,
                   std::shared_ptr<services::IAds> ads,
                   std::shared_ptr<shop::ISettingsServerController> serverWindow,
                   std::shared_ptr<services::IAutoConnector> autoConnector,
                   std::shared_ptr<IMainMenuController> mainMenu);

  // The delegate is called before each reconnection.
  void Start(Delegate<> returnToMainMenu);

 private:
  // Does nothing while an attempt is running; otherwise returns to the menu before connecting.
  void Reconnect();
  void SetConnecting(bool isConnecting);
  // True lifts the limit to the largest float, false brings back the configured one.
  void SetBackgroundTimeout(bool isAdvertOpen);

  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<services::INetworkDiconnectObserver> _disconnectObserver;
  std::shared_ptr<services::INetworkConnector> _networkConnector;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<shop::ISettingsServerController> _serverWindow;
  std::shared_ptr<services::IAutoConnector> _autoConnector;
  std::shared_ptr<IMainMenuController> _mainMenu;
  // Empty until Start sets it, and Reconnect calls it without a test, so Start has to come first.
  Delegate<> _returnToMainMenu;
  bool _isConnecting = false;
};

}  // namespace ringfall::lobby
