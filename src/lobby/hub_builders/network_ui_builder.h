#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"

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

class IBaseWindowFSM;
class IMainMenuController;

// Keeps a menu scene usable while the connection is made or lost.
class INetworkUiBuilder {
 public:
  virtual ~INetworkUiBuilder() = default;
  virtual void Build() = 0;
};

class NetworkUiBaseBuilder final : public INetworkUiBuilder, public Listener {
 public:
  using Inject = Needs<core::IMainConfig, services::INetworkDiconnectObserver,
                       services::INetworkConnector, services::IAds, shop::ISettingsServerController,
                       services::IAutoConnector, IMainMenuController, IBaseWindowFSM>;
  NetworkUiBaseBuilder(std::shared_ptr<core::IMainConfig> config,
                       std::shared_ptr<services::INetworkDiconnectObserver> disconnectObserver,
                       std::shared_ptr<services::INetworkConnector> networkConnector,
                       std::shared_ptr<services::IAds> ads,
                       std::shared_ptr<shop::ISettingsServerController> serverWindow,
                       std::shared_ptr<services::IAutoConnector> autoConnector,
                       std::shared_ptr<IMainMenuController> mainMenu,
                       std::shared_ptr<IBaseWindowFSM> windowFsm);

  void Build() override;

 private:
  void Reconnect();
  void SetConnecting(bool isConnecting);
  void SetBackgroundTimeout(bool isAdvertOpen);

  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<services::INetworkDiconnectObserver> _disconnectObserver;
  std::shared_ptr<services::INetworkConnector> _networkConnector;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<shop::ISettingsServerController> _serverWindow;
  std::shared_ptr<services::IAutoConnector> _autoConnector;
  std::shared_ptr<IMainMenuController> _mainMenu;
  std::shared_ptr<IBaseWindowFSM> _windowFsm;
  bool _isConnecting = false;
};

}  // namespace ringfall::lobby
