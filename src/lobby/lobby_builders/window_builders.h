/*
 * Declares the two steps that set up the lobby's windows: one fills the registry and starts the
 * state machine, the other links window results to that machine. Both look the controllers up in
 * the container while Build runs, so neither constructor asks for one.
 */
#pragma once

#include "core/windows/window_builders.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::lobby {

class WindowControllerBuilderLobby final : public core::IWindowControllerBuilder {
 public:
  using Inject = Needs<ILobbyWindowRegistry, Container>;
  WindowControllerBuilderLobby(std::shared_ptr<ILobbyWindowRegistry> windowController,
                               Handle<Container> container)
      : _windowController(std::move(windowController)), _container(std::move(container)) {}

  void Build() override;

 private:
  template <class Window>
  void Add(ELobbyWindowType windowType) {
    _windowController->AddWindow(windowType, _container->Resolve<Window>());
  }

  // Receives each controller from Add, under the type by which the state machine later shows it.
  std::shared_ptr<ILobbyWindowRegistry> _windowController;
  Handle<Container> _container;
};

class WindowFSMBuilderLobby final : public core::IWindowFSMBuilder, public Listener {
 public:
  using Inject = Needs<ILobbyWindowFsm, Container>;
  WindowFSMBuilderLobby(std::shared_ptr<ILobbyWindowFsm> windowFsm, Handle<Container> container)
      : _windowFsm(std::move(windowFsm)), _container(std::move(container)) {}

  void Build() override;

 private:
  // A result that is not listed requests nothing.
  template <class Window>
  void Route(std::map<typename Window::WindowResult, ELobbyWindowType> targets);
  // The page has to be passed in because only the target of OnOpen differs between settings pages.
  template <class Window>
  void RouteSettingsPage(ELobbyWindowType page);

  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  Handle<Container> _container;
};

}  // namespace ringfall::lobby
