/*
 * Changes scenes and swaps their composition roots. BeginChange records the target and disposes
 * the old root; LoadScene then loads the target directly and finishes in TargetLoaded, while
 * LoadSceneAsync goes through the loading scene and leaves the target to the LoadInBackground
 * routine. Either way the new root is initialised before FinishChange makes its scene current.
 * _currentLoadingScene marks a pending change, and _changeNumber shows whether that change has
 * been given up meanwhile.
 */
#include "core/navigation/scene_navigation.h"

#include "core/lifecycle/kestrel_api.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::core {
namespace {

// Lets the loading scene be drawn before the work begins.
constexpr float kLoadingSceneDelay = 0.1f;

}  // namespace

std::shared_ptr<IInfrastructure> Scene::CreateInfrastucture() {
  auto root = InfrastructureCreator();
  // Held weakly, so something the creator stores must own the root, or it is freed when the caller
  // lets go.
  _root = root;
  return root;
}

template <class SceneType>
void SceneNavigation<SceneType>::AddScene(SceneType sceneType, std::shared_ptr<IScene> scene) {
  if (!_scenes.try_emplace(sceneType, std::move(scene)).second) {
    throw Error("Error. Scene, for sceneType: {} - exist", sceneType);
  }
  Log::Info("SceneNavigation: added scene - {}", sceneType);
}

template <class SceneType>
void SceneNavigation<SceneType>::SetLoadingScene(SceneType sceneType,
                                                 std::shared_ptr<IScene> scene) {
  // Kept apart from _scenes: LoadScene finds the loading scene only if AddScene was given it too.
  _loadingSceneName = sceneType;
  _loadingScene = std::move(scene);
}

template <class SceneType>
void SceneNavigation<SceneType>::LoadScene(SceneType sceneType) {
  const auto scene = Registered(sceneType);
  Scenes& scenes = Scenes::Current();
  if (scenes.ActiveName() != EnumName(sceneType)) {
    // Throws before the listener is added, so a refused request leaves none behind.
    BeginChange(sceneType);
    scenes.OnLoaded.Add(this, &SceneNavigation::TargetLoaded);
    scenes.Load(EnumName(sceneType));
  } else if (!_currentLoadedScene) {
    // The scene is already active but none was recorded as current, so only the root has to be
    // made.
    _currentLoadedScene = scene;
    scene->CreateInfrastucture()->Initialization();
  }
}

template <class SceneType>
void SceneNavigation<SceneType>::LoadSceneAsync(SceneType sceneType) {
  _sceneLoadingProgress = 0;
  BeginChange(sceneType);
  Scenes::Current().OnBuilding.Add(this, &SceneNavigation::LoadingSceneBuilding);
  Scenes::Current().OnLoaded.Add(this, &SceneNavigation::LoadingSceneLoaded);
  Scenes::Current().Load(EnumName(_loadingSceneName));
}

template <class SceneType>
void SceneNavigation<SceneType>::StopLoadScene() {
  // Ends LoadInBackground, and with it every other routine on the shared host.
  _api->StopAllCoroutines();
  Scenes::Current().OnBuilding.RemoveAll(this);
  Scenes::Current().OnLoaded.RemoveAll(this);
  _asyncOperation.reset();
  _currentLoadingScene.reset();
  ++_changeNumber;
  DisposeCurrentRoot();
  _sceneIsLoading = false;
}

template <class SceneType>
void SceneNavigation<SceneType>::CustomUpdate(float) {
  if (_asyncOperation) {
    // Scaled so that kReadyProgress reads as 1, and half of it as 0.5.
    _sceneLoadingProgress = _asyncOperation->Progress / SceneLoad::kReadyProgress;
  }
}

template <class SceneType>
std::shared_ptr<IScene> SceneNavigation<SceneType>::Registered(SceneType sceneType) const {
  const auto found = _scenes.find(sceneType);
  if (found == _scenes.end()) {
    throw Error("Error. Scene, for sceneType: {} - not exist", sceneType);
  }
  return found->second;
}

template <class SceneType>
void SceneNavigation<SceneType>::BeginChange(SceneType sceneType) {
  auto scene = Registered(sceneType);
  // Checked before anything is written, so the pending change goes on untouched.
  if (_currentLoadingScene) {
    throw Error("Error. Current loading scene: {}. Skip this load", _currentLoadingSceneName);
  }
  _currentLoadingSceneName = sceneType;
  _currentLoadingScene = std::move(scene);
  ++_changeNumber;
  DisposeCurrentRoot();
}

template <class SceneType>
void SceneNavigation<SceneType>::DisposeCurrentRoot() {
  if (const auto root = _currentLoadedScene ? _currentLoadedScene->Infrastructure() : nullptr) {
    // The change must go ahead whatever happens here, or no later one ever could.
    Guarded([&] { root->Dispose(); });
  }
}

template <class SceneType>
void SceneNavigation<SceneType>::FinishChange() {
  // Clearing the pending scene here is what lets the next request through.
  _currentLoadedScene = std::exchange(_currentLoadingScene, nullptr);
  _asyncOperation.reset();
  _sceneIsLoading = false;
  // Only now has the new scene taken hold of what it shares with the old.
  Resources::UnloadUnused();
}

template <class SceneType>
void SceneNavigation<SceneType>::TargetLoaded(const std::string& name) {
  if (!_currentLoadingScene || name != EnumName(_currentLoadingSceneName)) {
    return;
  }
  // Removed before the root starts, since its Initialization may stop this change and begin
  // another that adds the listener again.
  Scenes::Current().OnLoaded.Remove(this, &SceneNavigation::TargetLoaded);
  // If Initialization calls StopLoadScene, a change numbered 4 finds 5 afterwards and must not
  // finish, as its target has been cleared.
  const int change = _changeNumber;
  _currentLoadingScene->CreateInfrastucture()->Initialization();
  if (change == _changeNumber) {
    FinishChange();
  }
}

// The old scene is gone: what it alone used goes before the loading scene is built, so that the two
// are never in memory together.
template <class SceneType>
void SceneNavigation<SceneType>::LoadingSceneBuilding(const std::string& name) {
  if (name == EnumName(_loadingSceneName)) {
    Scenes::Current().OnBuilding.Remove(this, &SceneNavigation::LoadingSceneBuilding);
    Resources::UnloadUnused();
  }
}

// The loading scene's root is created but never initialised: only as a target does it act.
template <class SceneType>
void SceneNavigation<SceneType>::LoadingSceneLoaded() {
  _sceneIsLoading = true;
  Scenes::Current().OnLoaded.Remove(this, &SceneNavigation::LoadingSceneLoaded);
  _loadingScene->CreateInfrastucture();
  _api->StartCoroutineDelegate(LoadInBackground());
}

// StopLoadScene ends this routine at its next wait.
template <class SceneType>
Routine SceneNavigation<SceneType>::LoadInBackground() {
  co_await Seconds(kLoadingSceneDelay);
  const auto load = Scenes::Current().LoadInBackground(EnumName(_currentLoadingSceneName));
  _asyncOperation = load;
  // Holds the scene back from activating, so that the first loop ends on progress and the second
  // once the activated scene is done.
  load->AllowActivation = false;
  while (load->Progress < SceneLoad::kReadyProgress) {
    co_await NextFrame();
  }
  load->AllowActivation = true;
  while (!load->IsDone) {
    co_await NextFrame();
  }
  _currentLoadingScene->CreateInfrastucture()->Initialization();
  co_await NextFrame();
  FinishChange();
}

// The template bodies stay out of the header, so a further scene type needs its own line here.
template class SceneNavigation<ESceneType>;

}  // namespace ringfall::core
