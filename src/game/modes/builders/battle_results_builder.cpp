/*
 * Reacts to the opening of the battle results. Build subscribes to the results controller; each
 * opening then shows the daily tasks summary, subscribes to the offerwall's state and counts a win
 * or a loss. The offerwall's answer arrives in OnOfferwallState, which sets the double reward
 * button.
 */
#include "game/modes/builders/battle_results_builder.h"

#include "game/modes/results/battle_results.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/daily_tasks/tasks_summary.h"
#include "liveops/offerwall/offerwall.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::game {

void BattleResultsBuilder::Build() {
  _container->Resolve<IBattleResultsController>()->OnOpen.Add(
      this, &BattleResultsBuilder::OnBattleResultsOpen);
}

void BattleResultsBuilder::Dispose() {
  _container->Resolve<IBattleResultsController>()->OnOpen.RemoveAll(this);
}

void BattleResultsBuilder::OnBattleResultsOpen(bool isWinner) {
  _container->Resolve<liveops::IDailyTasksSummary>()->Show();
  _container->Resolve<liveops::IOfferwallController>()->SubscribeOfferwallResultState(
      {this, &BattleResultsBuilder::OnOfferwallState});
  _container->Resolve<liveops::IGameStatisticStorage>()->Increment(
      isWinner ? liveops::EStatisticType::GameWin : liveops::EStatisticType::GameLose);
}

// An offer takes the place of the advert that doubles the reward.
void BattleResultsBuilder::OnOfferwallState(bool hasOffer) {
  // The button is on only without an offer and with a rewarded advert ready; with an offer the
  // adverts are not even asked.
  _container->Resolve<IBattleResultsController>()->SetDoubleRewardButtonState(
      !hasOffer && _container->Resolve<services::IAds>()->IsReadyRewarded());
}

}  // namespace ringfall::game
