/*
 * Creates the ads, analytics, translation, video, cipher and remote data services in the run's
 * container, and copies their bindings to the scenes' containers. Bind comes first, because Inject
 * and Dispose rely on what it has bound. Ads and analytics are also kept as fields, so that
 * application events reach them directly. A pause goes to analytics alone, a quit disposes both,
 * and Dispose concerns only the loader.
 */
#include "services/plugins/plugins_bootstrapper.h"

#include "core/lifecycle/kestrel_api.h"
#include "core/profile/shared_data.h"
#include "kestrel/scene/engine.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/records/custom_types_builder.h"
#include "services/plugins/ads/house_adverts.h"
#include "services/plugins/ads/kestrel_ads_controller.h"
#include "services/plugins/analytics/analytics_file.h"
#include "services/plugins/analytics/telemetry_controller.h"
#include "services/plugins/cipher/security_data_provider.h"
#include "services/plugins/localization/translator.h"
#include "services/plugins/remote/external_config_provider.h"
#include "services/plugins/remote/external_string_storage.h"
#include "services/plugins/remote/external_texture_storage.h"
#include "services/plugins/remote/file_host_data_loader.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/video/show_video_view.h"
#include "services/plugins/video/video_textures.h"

namespace ringfall::services {

void PluginsBootstrapper::Bind() {
  // The host of the video view. It is made persistent because the services belong to the run, not
  // to one scene.
  SceneObject& plugins = SceneObject::Create("_Plugins");
  plugins.MakePersistent();
  RelayCustomTypesBuilder().Initialization();
  BindAds();
  BindAnalytics();
  BindTranslator();
  BindVideo(plugins);
  // A salt of the wrong length in the settings throws here, and Bind then stops before the remote
  // data is bound.
  _container.BindInstance<ISecurityDataProvider>(
      std::make_shared<SecurityDataProvider>(MakeEncryptController()));
  BindRemoteData();
}

void PluginsBootstrapper::Inject(Container& scene) {
  // A new service must be listed here as well, or the scenes do not receive it.
  // IVideoTextureDataProvider is not listed and stays in the run's container.
  scene.CopyFrom<IAnalytics, ITranslator, IAds, IShowVideo, IExternalStringStorage,
                 IExternalTextureStorage, IExternalDataLoader, IExternalDataProvider,
                 IExternalConfigProvider, ISecurityDataProvider>(_container);
}

void PluginsBootstrapper::OnApplicationPause(bool state) {
  // Null until BindAnalytics has run, so an earlier pause is ignored.
  if (_analytics) {
    _analytics->OnApplicationPause(state);
  }
}

void PluginsBootstrapper::OnApplicationQuit() {
  // Each pointer is checked by itself, because a Bind that threw halfway can leave ads set and
  // analytics null.
  if (_ads) {
    _ads->Dispose();
  }
  if (_analytics) {
    _analytics->Dispose();
  }
}

void PluginsBootstrapper::Dispose() {
  // The loader is taken from the container, so BindRemoteData must have run before.
  _container.Resolve<IExternalDataLoader>()->Dispose();
}

void PluginsBootstrapper::BindAds() {
  _ads = std::make_shared<KestrelAdsController>(ProductSettings::Current().KestrelAdsKeyAndroid,
                                                std::make_shared<HouseAdverts>());
  // Initialized before it is bound, so whoever resolves IAds gets a controller already set up for
  // both kinds.
  _ads->Initialize(EAdsType::Interstitial | EAdsType::Rewarded);
  _container.BindInstance<IAds>(_ads);
}

void PluginsBootstrapper::BindAnalytics() {
  // The controller knows its client only as ITelemetryClient, so another one can be put here
  // without a change to it.
  _analytics = std::make_shared<TelemetryController>(
      ProductSettings::Current().AnalyticsApiKey,
      std::make_shared<AnalyticsFile>(Engine::Current().Options().DataFolder));
  _analytics->Initialize();
  _container.BindInstance<IAnalytics>(_analytics);
}

void PluginsBootstrapper::BindTranslator() {
  const auto profile = _container.Resolve<core::SharedData>();
  // Both functions hold the profile by shared pointer, which keeps it alive as long as the
  // translator.
  const auto read = [profile] { return profile->SystemLanguage; };
  // Runs during Initialize too, since SetLanguage stores the name even when the language stays the
  // same. The profile is therefore saved at each start.
  const auto write = [profile](const std::string& name) {
    profile->SystemLanguage = name;
    profile->Save();
  };
  const auto translator = std::make_shared<LexiconTranslateController>(read, write);
  translator->Initialize();
  _container.BindInstance<ITranslator>(translator);
}

void PluginsBootstrapper::BindVideo(SceneObject& host) {
  _container.Bind<IVideoTextureDataProvider, VideoTextureDataProvider>();
  _container.Bind<IShowVideo, ShowVideoController>();
  const auto showVideo = _container.Resolve<IShowVideo>();
  ShowVideoBuilder().Build(*showVideo, host);
  showVideo->Initialize(_container.Resolve<core::SharedData>());
}

void PluginsBootstrapper::BindRemoteData() {
  _container.Bind<IExternalStringStorage, ExternalStringStorage>();
  _container.Bind<IExternalTextureStorage, ExternalTextureStorage>();
  _container.Bind<IExternalDataLoader, FileHostDataLoader>();
  _container.Bind<IExternalDataProvider, ExternalDataProvider>();
  _container.Bind<IExternalConfigProvider, ExternalConfigProvider>();

  const ProductSettings& settings = ProductSettings::Current();
  // Done within Bind, so that the first request of a scene already finds the texts kept from
  // earlier runs.
  _container.Resolve<IExternalStringStorage>()->Initialization();
  _container.Resolve<IExternalTextureStorage>()->Initialization();
  // The provider finds its files only through this map, so a new EConfigType needs an entry here.
  _container.Resolve<IExternalConfigProvider>()->Initialization(
      {{EConfigType::Offerwall, settings.FileHostConfigOfferwallID},
       {EConfigType::ABTests, settings.FileHostConfigABTestsID}});
}

}  // namespace ringfall::services
