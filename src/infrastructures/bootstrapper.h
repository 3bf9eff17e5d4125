#pragma once

#include "core/navigation/scene_navigation.h"
#include "kestrel/scene/component.h"

namespace ringfall::core {

class InfrastructureTemplate;
class SharedContainer;

// The entry object. The first one to wake starts the game and survives every scene change; it hands
// the engine's frames, pauses and quit to the shared container and to the current scene's root.
class Bootstrapper final : public Component {
 public:
  // Throws before the game has started.
  static Bootstrapper& Instance();

  // False when start-up has failed.
  bool IsInitialized() const { return _isInitialized; }
  SharedContainer& Shared() const;
  // A disposed root stays current until the next one is created.
  InfrastructureTemplate& CurrentInfrastructure() const;

 private:
  void Wake() override;
  void Update(float deltaTime) override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;
  void OnDestroy() override;

  void Initialize();
  void ConfigureApplication();
  void ConfigureNavigation();
  template <class Root>
  std::shared_ptr<IScene> SceneOf();

  std::shared_ptr<SharedContainer> _sharedContainer;
  std::shared_ptr<INavigation> _sceneNavigation;
  std::shared_ptr<InfrastructureTemplate> _currentInfrastructure;
  bool _isInitialized = false;
};

}  // namespace ringfall::core
