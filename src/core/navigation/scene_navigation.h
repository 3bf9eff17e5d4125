#pragma once

#include <functional>
#include <map>

#include "core/lifecycle/infrastructure.h"
#include "kestrel/scene/routine.h"
#include "kestrel/support/enum.h"

namespace kestrel {
struct SceneLoad;
}

namespace ringfall::core {

class IKestrelAPI;

// The engine knows each scene by the value's name.
KESTREL_ENUM(ESceneType, Login, Lobby, Base, Game, Loading, Polygon);

// A registered scene, which knows how to create its composition root.
class IScene {
 public:
  virtual ~IScene() = default;

  // The root created last, for as long as its creator keeps it.
  virtual std::shared_ptr<IInfrastructure> Infrastructure() const = 0;
  virtual std::shared_ptr<IInfrastructure> CreateInfrastucture() = 0;
};

class Scene final : public IScene {
 public:
  using Creator = std::function<std::shared_ptr<IInfrastructure>()>;

  explicit Scene(Creator creator) : InfrastructureCreator(std::move(creator)) {}

  std::shared_ptr<IInfrastructure> Infrastructure() const override { return _root.lock(); }
  std::shared_ptr<IInfrastructure> CreateInfrastucture() override;

  const Creator InfrastructureCreator;

 private:
  std::weak_ptr<IInfrastructure> _root;
};

// Every scene change goes through here. It disposes the current root at once, and creates and
// initialises the next when its scene has loaded. A request while another is pending throws.
template <class SceneType>
class ISceneNavigation : public IUpdatable {
 public:
  virtual bool SceneIsLoading() const = 0;
  // 1 when the scene is ready, and a little more once it is active.
  virtual float SceneLoadingProgress() const = 0;
  // From any request until its root is initialised and recorded as current.
  virtual bool HasPendingLoad() const = 0;

  virtual void AddScene(SceneType sceneType, std::shared_ptr<IScene> scene) = 0;
  virtual void SetLoadingScene(SceneType sceneType, std::shared_ptr<IScene> scene) = 0;
  // Does nothing for the scene that is already running.
  virtual void LoadScene(SceneType sceneType) = 0;
  // By way of the loading scene.
  virtual void LoadSceneAsync(SceneType sceneType) = 0;
  virtual void StopLoadScene() = 0;
};

template <class SceneType>
class SceneNavigation final : public ISceneNavigation<SceneType>, public Listener {
 public:
  explicit SceneNavigation(std::shared_ptr<IKestrelAPI> api) : _api(std::move(api)) {}

  bool SceneIsLoading() const override { return _sceneIsLoading; }
  float SceneLoadingProgress() const override { return _sceneLoadingProgress; }
  bool HasPendingLoad() const override { return _currentLoadingScene != nullptr; }

  void AddScene(SceneType sceneType, std::shared_ptr<IScene> scene) override;
  void SetLoadingScene(SceneType sceneType, std::shared_ptr<IScene> scene) override;
  void LoadScene(SceneType sceneType) override;
  void LoadSceneAsync(SceneType sceneType) override;
  void StopLoadScene() override;
  void CustomUpdate(float deltaTime) override;

 private:
  std::shared_ptr<IScene> Registered(SceneType sceneType) const;
  void BeginChange(SceneType sceneType);
  void DisposeCurrentRoot();
  void FinishChange();
  void TargetLoaded(const std::string& name);
  void LoadingSceneBuilding(const std::string& name);
  void LoadingSceneLoaded();
  Routine LoadInBackground();

  std::shared_ptr<IKestrelAPI> _api;
  std::map<SceneType, std::shared_ptr<IScene>> _scenes;
  SceneType _loadingSceneName{};
  std::shared_ptr<IScene> _loadingScene;

  SceneType _currentLoadingSceneName{};
  std::shared_ptr<IScene> _currentLoadingScene;
  std::shared_ptr<IScene> _currentLoadedScene;
  std::shared_ptr<SceneLoad> _asyncOperation;
  bool _sceneIsLoading = false;
  float _sceneLoadingProgress = 0;
  // Tells a change from one that replaced it while its root was being initialised.
  int _changeNumber = 0;
};

extern template class SceneNavigation<ESceneType>;

using INavigation = ISceneNavigation<ESceneType>;

}  // namespace ringfall::core
