/*
 * Carries the progress of a scene change to a view through a binder. Initialization sends
 * StartLoading to empty the bar, and CustomUpdate then sends SetProgressValue for as long as the
 * navigation reports a scene loading. BinderInitialize has to run before either of them, since
 * both use the binder.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/navigation/scene_navigation.h"

namespace ringfall::core {

KESTREL_ENUM(EProgressBarLogicUnit, SetProgressValue, StartLoading);

class ISceneLoadProgressBarController : public ILogic<EProgressBarLogicUnit>, public IUpdatable {
 public:
  // Empties the bar.
  virtual void Initialization() = 0;
};

// Reports the progress in every frame of an asynchronous scene change.
template <class SceneType>
class SceneLoadProgressBarController final : public ISceneLoadProgressBarController,
                                             public Listener {
 public:
  explicit SceneLoadProgressBarController(std::shared_ptr<ISceneNavigation<SceneType>> navigation)
      : _sceneNavigation(std::move(navigation)) {}

  void BinderInitialize(BinderRef<EProgressBarLogicUnit> binder) override { _binder = binder; }
  void Initialization() override { _binder->InvokeEvent(EProgressBarLogicUnit::StartLoading); }

  void CustomUpdate(float /*deltaTime*/) override {
    // Outside a scene change nothing is sent, so the view keeps the last value it showed.
    if (_sceneNavigation->SceneIsLoading()) {
      _binder->InvokeEvent(EProgressBarLogicUnit::SetProgressValue,
                           _sceneNavigation->SceneLoadingProgress());
    }
  }

 private:
  std::shared_ptr<ISceneNavigation<SceneType>> _sceneNavigation;
  BinderRef<EProgressBarLogicUnit> _binder;
};

}  // namespace ringfall::core
