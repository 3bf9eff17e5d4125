/*
 * Builds the one container whose services outlive the scenes, starts them, and copies them into
 * each scene's container on request. The constructor first binds everything except the plugins,
 * then starts the services in a fixed order and binds the plugins partway through. The network and
 * plugin bootstrappers work on the same container and hand over their own services in Inject.
 * Pause, quit and dispose calls are passed on to the parts that take them.
 */
#include "infrastructures/shared_container.h"

#include "core/config/configs_provider.h"
#include "core/lifecycle/kestrel_api.h"
#include "core/message_box/progress_notice.h"
#include "core/navigation/scene_navigation.h"
#include "core/profile/restart_game_data.h"
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "core/providers/time_provider.h"
#include "infrastructures/developer_options.h"
#include "liveops/ab_tests/ab_tests_data_provider.h"
#include "liveops/ab_tests/ab_tests_groups_storage.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "liveops/analytics/analytics_facade.h"
#include "liveops/counters/app_runtime.h"
#include "liveops/offerwall/offerwall.h"
#include "services/network/rooms/matchmaking_rules.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "shop/skins/shop_skins_data_provider.h"
#include "shop/skins/shop_skins_storage.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::core {

using namespace liveops;
using namespace services;
using namespace shop;

// The bootstrappers already hold a reference to _container here, because members are initialized
// in the order of their declaration, before this body runs.
SharedContainer::SharedContainer(std::shared_ptr<IKestrelAPI> api) {
  BindServices(std::move(api));
  StartServices();
}

void SharedContainer::BindServices(std::shared_ptr<IKestrelAPI> api) {
  _container.BindInstance<IPlayerPrefsSecure>(MakePlayerPrefsSecure());
  _container.Bind<ProgressNotice>();
  _container.Bind<ISharedDataLoader, SharedDataLoader>();
  _container.Bind<IKestrelResourceProvider, KestrelResourceProvider>();
  // Navigation and the IKestrelAPI binding below share the same API object.
  _container.BindInstance<INavigation>(std::make_shared<SceneNavigation<ESceneType>>(api));
  _container.BindInstance<IKestrelAPI>(api);
  _container.Bind<IKestrelTimeProvider, KestrelKestrelTimeProvider>();

  _container.Bind<IShopSkinsDataProvider, ShopSkinsDataProvider>();
  _container.Bind<ISkinsDataProvider, SkinsDataProvider>();
  _container.Bind<IShopSkinsStorage, ShopSkinsStorage>();
  _container.Bind<ISharedRestartGameDataController, SharedRestartGameDataController>();

  _container.Bind<IAppRuntime, AppRuntimeController>();
  _container.Bind<OfferwallRunState>();
  _container.Bind<IAnalyticsEvents, AnalyticsEvents>();
  _container.Bind<IABTestsGroupsStorage, ABTestsGroupsStorage>();
  _container.Bind<IABTestsInternalDataProvider, ABTestsInternalDataProvider>();
  _container.Bind<IABTestsExternalDataProvider, ABTestsExternalDataProvider>();
  _container.Bind<IABTestLandingAreaTime, ABTestLandingAreaTime>();

  _networkBootstrapper.Bind();

  _container.Bind<IMainConfig, ConfigsProvider<EConfigProperty>>();
  // Loads the profile at once and binds the result, so every scene shares this one SharedData
  // object. The loader must therefore be bound above this line.
  _container.BindInstance<SharedData>(_container.Resolve<ISharedDataLoader>()->Load());
  _container.Bind<IMatchmakingRules, EloMatchmakingRules>();
}

void SharedContainer::StartServices() {
  _container.Resolve<ProgressNotice>()->Initialize();
  const auto config = _container.Resolve<IMainConfig>();
  config->LoadData("Jsons/MainConfig");
  // Overrides go in after the table, so that loading it cannot replace them. They come before the
  // remaining services start, which then see the final values.
  for (const auto& [property, value] : Launch::Current().Options.ConfigOverrides) {
    config->SetValue(property, value);
  }
  _container.Resolve<IShopSkinsDataProvider>()->LoadData("Jsons/ShopSkins");
  // The storage loads after the skins table, so the provider is already filled when the storage
  // starts.
  _container.Resolve<IShopSkinsStorage>()->Load();

  _container.Resolve<IKestrelTimeProvider>()->SyncDateTimeFromServer();
  _container.Resolve<IAppRuntime>()->Initialize();
  // Plugins are bound only now, with the configuration, skins, server time and run time already
  // started, and before analytics and the test groups start.
  _pluginsBootstrapper.Bind();
  _container.Resolve<IAnalyticsEvents>()->Initialize();
  _container.Resolve<IABTestsGroupsStorage>()->Load();
}

// The lists are kept by hand: a service newly bound in BindServices reaches no scene until its
// type is added here. ISharedDataLoader is left out, so scenes get the loaded SharedData but not
// its loader.
void SharedContainer::Inject(kestrel::Container& container) {
  container.CopyFrom<SharedData, IKestrelResourceProvider, INavigation, IKestrelAPI,
                     IKestrelTimeProvider, IMainConfig, ISharedRestartGameDataController,
                     IPlayerPrefsSecure, IMatchmakingRules, ProgressNotice>(_container);
  container.CopyFrom<IShopSkinsDataProvider, ISkinsDataProvider, IShopSkinsStorage>(_container);
  container
      .CopyFrom<IAppRuntime, OfferwallRunState, IAnalyticsEvents, IABTestsGroupsStorage,
                IABTestsInternalDataProvider, IABTestsExternalDataProvider, IABTestLandingAreaTime>(
          _container);
  _networkBootstrapper.Inject(container);
  _pluginsBootstrapper.Inject(container);
}

void SharedContainer::OnApplicationPause(bool state) {
  _container.Resolve<IAppRuntime>()->OnApplicationPause(state);
  _container.Resolve<IAnalyticsEvents>()->OnApplicationPause(state);
  _pluginsBootstrapper.OnApplicationPause(state);
}

// Only the run time counter and the plugins are told; analytics hears of pauses but gets no call
// here.
void SharedContainer::OnApplicationQuit() {
  _container.Resolve<IAppRuntime>()->OnApplicationQuit();
  _pluginsBootstrapper.OnApplicationQuit();
}

// Reaches only the two bootstrappers. The services bound directly in this class, such as the
// configuration and analytics, are neither told nor unbound.
void SharedContainer::Dispose() {
  _networkBootstrapper.Dispose();
  _pluginsBootstrapper.Dispose();
}

}  // namespace ringfall::core
