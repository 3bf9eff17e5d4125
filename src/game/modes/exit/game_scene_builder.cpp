/*
 * Puts the match's screen away once the scene logic raises its exit event: windows, round and HUD
 * go, and the cursor is freed.
 */
#include "game/modes/exit/game_scene_builder.h"

#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/modes/exit/game_scene_logic.h"
#include "game/modes/game_window_type.h"
#include "game/modes/round/game_round.h"

namespace ringfall::game {

void GameSceneBuilder::Build() {
  _container->Resolve<IGameSceneLogic>()->OnExit.Add(this, &GameSceneBuilder::OnExit);
}

void GameSceneBuilder::OnExit() {
  // These services are resolved at exit and not in Build, so they may be bound after Build has
  // run.
  _container->Resolve<IGameWindowFsm>()->Advance(EGameWindowType::NothingWindow);
  _container->Resolve<IGameRoundController>()->Dispose();
  _container->Resolve<IHudController>()->DeactivateHudRoot();
  _container->Resolve<IInputController>()->SetCursorLockState(false);
}

}  // namespace ringfall::game
