/*
 * Carries out the closing steps of a match in three calls: pay the reward, open the results, leave
 * them. Each service is resolved from the container when it is needed, and nothing is kept between
 * calls.
 */
#include "game/modes/states/match_endings.h"

#include "core/message_box/message_box.h"
#include "core/profile/shared_data.h"
#include "core/wallet/currency_storage.h"
#include "game/bots/registry/bot_manager.h"
#include "game/modes/calculators/reward_calculator.h"
#include "game/modes/exit/game_scene_logic.h"
#include "game/modes/game_window_type.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/results/results_person.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/disconnect_observer.h"

namespace ringfall::game {

void PayReward(Container& container) {
  // Calculated once, so that the wallet and the results window get the same amount.
  const int reward = container.Resolve<IRewardCalculator>()->CalculateReward();
  container.Resolve<core::IWallet>()->AddCurrency(core::ECurrencyType::Soft, reward);
  container.Resolve<IBattleResultsController>()->SetReward(reward);
}

void OpenResults(Container& container) {
  // The ping check goes off before the deliberate Disconnect below.
  container.Resolve<services::INetworkDiconnectObserver>()->SetDisconnectByPingEnable(false);
  container.Resolve<core::IMessageBox>()->Close();
  container.Resolve<IGameWindowFsm>()->Advance(EGameWindowType::BattleResultsWindow);
  container.Resolve<services::INetworkConnector>()->Disconnect();
  container.Resolve<IBotManager>()->RemoveAllBots();
  container.Resolve<IBattleResultsPerson>()->Show();
}

void LeaveResults(Container& container) {
  container.Resolve<IBattleResultsPerson>()->Close();
  const auto profile = container.Resolve<core::SharedData>();
  // The sum is made in 64 bits, so a count of 2147483647 becomes 2147483648 without overflow
  // before it is brought back into int range.
  profile->GamesCount = SaturateToInt(std::int64_t{profile->GamesCount} + 1);
  // Saved before the scene is left.
  profile->Save();
  container.Resolve<IGameSceneLogic>()->ExitGame();
}

}  // namespace ringfall::game
