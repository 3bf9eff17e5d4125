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
  template <class Window>
  void Add(EGameWindowType type) {
    _windowController->AddWindow(type, _container->Resolve<Window>());
  }

  Handle<Container> _container;
  std::shared_ptr<IGameWindows> _windowController;
};

}  // namespace ringfall::game
