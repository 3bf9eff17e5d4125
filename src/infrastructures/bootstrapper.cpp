/*
 * Starts the application and carries it from scene to scene. Wake lets one instance through, which
 * creates the shared container, registers a scene with its root class for each scene type and asks
 * for the Login scene. When a scene calls its factory, a new root replaces the current one, and
 * the engine's callbacks go to that root from then on. The replaced root is kept until the frame
 * ends.
 */
#include "infrastructures/bootstrapper.h"

#include "core/providers/json_table.h"
#include "infrastructures/base_infrastructure.h"
#include "infrastructures/game_infrastructure.h"
#include "infrastructures/loading_infrastructure.h"
#include "infrastructures/lobby_infrastructure.h"
#include "infrastructures/login_infrastructure.h"
#include "infrastructures/shared_container.h"
#include "kestrel/scene/engine.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::core {
namespace {

constexpr int kTargetFrameRate = 30;

struct EntrySlot final : Service<EntrySlot> {
  Handle<Bootstrapper> Instance;
};

}  // namespace

Bootstrapper& Bootstrapper::Instance() {
  return *EntrySlot::Current().Instance;
}

SharedContainer& Bootstrapper::Shared() const {
  // Wrapped in a Handle so that an empty pointer meets the handle's check, as in Instance, instead
  // of being dereferenced directly.
  return *Handle(_sharedContainer);
}

InfrastructureTemplate& Bootstrapper::CurrentInfrastructure() const {
  return *Handle(_currentInfrastructure);
}

void Bootstrapper::Wake() {
  auto& instance = EntrySlot::Current().Instance;
  // A later Bootstrapper removes its own object and returns before Initialize, so no second
  // container or navigation is created.
  if (instance) {
    Object().Destroy();
    return;
  }
  // Set before Initialize, so code that runs during start-up can already call Instance.
  instance = this;
  Object().MakePersistent();
  Initialize();
}

void Bootstrapper::Initialize() {
  ConfigureApplication();
  _sharedContainer = std::make_shared<SharedContainer>(std::make_shared<KestrelAPI>(this));
  ConfigureNavigation();
  StopAllRoutines();
  // Reached after the steps above have succeeded; an exception in one of them leaves the flag
  // false.
  _isInitialized = true;
}

void Bootstrapper::ConfigureApplication() {
  Engine::Current().SetTargetFrameRate(kTargetFrameRate);
  ConfigureJsonMapper();
}

template <class Root>
std::shared_ptr<IScene> Bootstrapper::SceneOf() {
  return std::make_shared<Scene>([self = Handle(this)] {
    // Built when the scene asks for it, not at registration. The new root is complete before the
    // exchange, so if its constructor throws, the old one stays current.
    auto root = std::make_shared<Root>(self->Shared());
    Engine::Current().KeepUntilFrameEnd(std::exchange(self->_currentInfrastructure, root));
    return root;
  });
}

void Bootstrapper::ConfigureNavigation() {
  _sceneNavigation = _sharedContainer->Container().Resolve<INavigation>();
  _sceneNavigation->SetLoadingScene(ESceneType::Loading, SceneOf<LoadingInfrastructure>());
  _sceneNavigation->AddScene(ESceneType::Login, SceneOf<LoginInfrastructure>());
  _sceneNavigation->AddScene(ESceneType::Lobby, SceneOf<LobbyInfrastructure>());
  _sceneNavigation->AddScene(ESceneType::Base, SceneOf<BaseInfrastructure>());
  _sceneNavigation->AddScene(ESceneType::Game, SceneOf<GameInfrastructure>());
  // Polygon runs on the same root class as Game, but through a Scene of its own.
  _sceneNavigation->AddScene(ESceneType::Polygon, SceneOf<GameInfrastructure>());
  _sceneNavigation->AddScene(ESceneType::Loading, SceneOf<LoadingInfrastructure>());
  _sceneNavigation->LoadScene(ESceneType::Login);
}

void Bootstrapper::Update(float deltaTime) {
  // No root exists until a scene has created one, and navigation is empty if start-up failed
  // before it was resolved.
  if (_currentInfrastructure) {
    Guarded([&] { _currentInfrastructure->CustomUpdate(deltaTime); });
  }
  if (_sceneNavigation) {
    _sceneNavigation->CustomUpdate(deltaTime);
  }
}

void Bootstrapper::OnPause(bool isPaused) {
  if (_sharedContainer) {
    Guarded([&] { _sharedContainer->OnApplicationPause(isPaused); });
  }
  if (_currentInfrastructure) {
    _currentInfrastructure->OnApplicationPause(isPaused);
  }
}

void Bootstrapper::OnQuit() {
  if (_sharedContainer) {
    Guarded([&] { _sharedContainer->OnApplicationQuit(); });
  }
  if (_currentInfrastructure) {
    _currentInfrastructure->OnApplicationQuit();
  }
}

// The scene's logic is freed after every view has gone, as on a scene change.
void Bootstrapper::OnDestroy() {
  Engine::Current().KeepUntilFrameEnd(std::move(_currentInfrastructure));
  Engine::Current().KeepUntilFrameEnd(std::move(_sharedContainer));
}

}  // namespace ringfall::core
