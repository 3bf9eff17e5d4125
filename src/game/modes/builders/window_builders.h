/*
 * Declares the two builders that prepare the match's windows: one fills the window collection, the
 * other ties the windows' results to the state machine.
 */
#pragma once

#include "core/windows/window_builders.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// Registers the match's windows, and starts with none of them open.
class WindowControllerBuilderGame final : public core::IWindowControllerBuilder {
 public:
  using Inject = Needs<Container, IGameWindows>;
  WindowControllerBuilderGame(Handle<Container> container, std::shared_ptr<IGameWindows> windows)
      : _container(std::move(container)), _windowController(std::move(windows)) {}

  void Build() override;

 private:
  // Window must be bound in the container and be of a kind that AddWindow accepts; the type is the
  // key it is registered under.
  template <class Window>
  void Add(EGameWindowType type) {
    _windowController->AddWindow(type, _container->Resolve<Window>());
  }

  Handle<Container> _container;
  std::shared_ptr<IGameWindows> _windowController;
};

// Lets the windows' own buttons open and close them.
class WindowFSMBuilderGame final : public core::IWindowFSMBuilder, public Listener {
 public:
  using Inject = Needs<Container, IGameWindowFsm>;
  WindowFSMBuilderGame(Handle<Container> container, std::shared_ptr<IGameWindowFsm> windowFsm)
      : _container(std::move(container)), _windowFSM(std::move(windowFsm)) {}

  void Build() override;

 private:
  // Window must name a WindowResult type with OnOpen and OnClose; own is the state entered on
  // OnOpen.
  template <class Window>
  void FollowSettings(EGameWindowType own);

  Handle<Container> _container;
  std::shared_ptr<IGameWindowFsm> _windowFSM;
};

}  // namespace ringfall::game
