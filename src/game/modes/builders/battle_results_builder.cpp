#include "game/modes/builders/battle_results_builder.h"

#include "game/modes/results/battle_results.h"
#include "liveops/counters/game_statistic_storage.h"

namespace ringfall::game {

void BattleResultsBuilder::Build() {
  _container->Resolve<IBattleResultsController>()->OnOpen.Add(
      this, &BattleResultsBuilder::OnBattleResultsOpen);
}

void BattleResultsBuilder::Dispose() {
  _container->Resolve<IBattleResultsController>()->OnOpen.RemoveAll(this);
}

void BattleResultsBuilder::OnBattleResultsOpen(bool isWinner) {
  _container->Resolve<liveops::IGameStatisticStorage>()->Increment(
      isWinner ? liveops::EStatisticType::GameWin : liveops::EStatisticType::GameLose);
}

}  // namespace ringfall::game
