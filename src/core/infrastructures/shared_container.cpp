/*
 * Builds one container of shared services and copies from it into others. The constructor binds
 * everything first and only then starts the services: it loads the config, applies the launch
 * overrides and syncs the time. Inject and Dispose also pass the call on to the network
 * bootstrapper, which manages its own part.
 */
#include "core/infrastructures/shared_container.h"

#include "core/config/configs_provider.h"
#include "core/infrastructures/developer_options.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/navigation/scene_navigation.h"
#include "core/profile/restart_game_data.h"
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "core/providers/time_provider.h"
#include "services/plugins/store/player_prefs_secure.h"

namespace ringfall::core {

using namespace services;

SharedContainer::SharedContainer(std::shared_ptr<IKestrelAPI> api) {
  BindServices(std::move(api));
  StartServices();
}

void SharedContainer::BindServices(std::shared_ptr<IKestrelAPI> api) {
  _container.BindInstance<IPlayerPrefsSecure>(MakePlayerPrefsSecure());
  _container.Bind<ISharedDataLoader, SharedDataLoader>();
  _container.Bind<IKestrelResourceProvider, KestrelResourceProvider>();
  // The navigation and the container are given the same API object.
  _container.BindInstance<INavigation>(std::make_shared<SceneNavigation<ESceneType>>(api));
  _container.BindInstance<IKestrelAPI>(api);
  _container.Bind<IKestrelTimeProvider, KestrelKestrelTimeProvider>();

  _container.Bind<ISharedRestartGameDataController, SharedRestartGameDataController>();

  _networkBootstrapper.Bind();

  _container.Bind<IMainConfig, ConfigsProvider<EConfigProperty>>();
  // Load runs here, while binding is still going on, so the loader and whatever it depends on must
  // be bound above this line.
  _container.BindInstance<SharedData>(_container.Resolve<ISharedDataLoader>()->Load());
}

void SharedContainer::StartServices() {
  const auto config = _container.Resolve<IMainConfig>();
  config->LoadData("Jsons/MainConfig");
  // Applied after the file is loaded, so a launch override wins over the file's value for the same
  // property.
  for (const auto& [property, value] : Launch::Current().Options.ConfigOverrides) {
    config->SetValue(property, value);
  }

  _container.Resolve<IKestrelTimeProvider>()->SyncDateTimeFromServer();
}

void SharedContainer::Inject(kestrel::Container& container) {
  // A service bound in BindServices has to be named here too before this call passes it on.
  // ISharedDataLoader is not named, so the target gets the loaded SharedData without its loader.
  container.CopyFrom<SharedData, IKestrelResourceProvider, INavigation, IKestrelAPI,
                     IKestrelTimeProvider, IMainConfig, ISharedRestartGameDataController,
                     IPlayerPrefsSecure>(_container);
  _networkBootstrapper.Inject(container);
}

void SharedContainer::OnApplicationPause(bool /*state*/) {}

void SharedContainer::OnApplicationQuit() {}

void SharedContainer::Dispose() {
  _networkBootstrapper.Dispose();
}

}  // namespace ringfall::core
