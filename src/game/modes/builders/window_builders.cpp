#include "game/modes/builders/window_builders.h"

#include "game/modes/results/battle_results.h"

namespace ringfall::game {

void WindowControllerBuilderGame::Build() {
  _windowController->AddWindow(EGameWindowType::NothingWindow,
                               std::make_shared<core::NothingWindow>());
  Add<IBattleResultsController>(EGameWindowType::BattleResultsWindow);

  _container->Resolve<IGameWindowFsm>()->Initialize(EGameWindowType::NothingWindow);
}

}  // namespace ringfall::game
