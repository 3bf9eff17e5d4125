#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "services/network/relay_bootstrapper.h"
#include "services/plugins/plugins_bootstrapper.h"

namespace ringfall::core {

class IKestrelAPI;

class ISharedContainer {
 public:
  virtual ~ISharedContainer() = default;

  // Binds every run-long service in a scene's container.
  virtual void Inject(Container& container) = 0;
};

// Binds and starts the services that live for the whole run.
class SharedContainer final : public ISharedContainer,
                              public IApplicationPauseListener,
                              public IApplicationQuitListener,
                              public Listener {
 public:
  explicit SharedContainer(std::shared_ptr<IKestrelAPI> api);

  kestrel::Container& Container() { return _container; }
  void Inject(kestrel::Container& container) override;
  void OnApplicationPause(bool state) override;
  void OnApplicationQuit() override;
  // Drops the callbacks that a match has left with the services. They stay usable.
  void Dispose();

 private:
  void BindServices(std::shared_ptr<IKestrelAPI> api);
  void StartServices();

  kestrel::Container _container;
  services::RelayBootstrapper _networkBootstrapper{_container};
  services::PluginsBootstrapper _pluginsBootstrapper{_container};
};

}  // namespace ringfall::core
