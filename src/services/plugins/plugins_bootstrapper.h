#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::services {

class IAds;
class IAnalytics;

// Creates the run's wrappers of outside services, and chooses what stands behind each.
class PluginsBootstrapper final : public core::IApplicationPauseListener,
                                  public core::IApplicationQuitListener,
                                  public IDisposable {
 public:
  // The run's container, which must outlive this.
  explicit PluginsBootstrapper(Container& container) : _container(container) {}

  // Needs the store, the profile and the engine facade bound.
  void Bind();
  // Binds the wrappers in a scene's container.
  void Inject(Container& scene);
  void OnApplicationPause(bool state) override;
  void OnApplicationQuit() override;
  // Drops those who wait for a download. Everything stays usable.
  void Dispose() override;

 private:
  void BindAds();
  void BindAnalytics();
  void BindTranslator();
  void BindVideo(SceneObject& host);
  void BindRemoteData();

  Container& _container;
  std::shared_ptr<IAds> _ads;
  std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace ringfall::services
