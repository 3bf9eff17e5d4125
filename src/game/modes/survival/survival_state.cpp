/*
 * Runs a Survival match on one client: it binds the mode's services, pairs three controllers with
 * their views, fills the free places with bots and starts the operations for inventory, landing
 * and results. Initialize has to come before CustomUpdate and Dispose, since both call through
 * pointers that it fills. BindServices goes first within it, because the steps after it resolve
 * interfaces registered there.
 */
#include "game/modes/survival/survival_state.h"

#include "game/bots/population/survival_controller.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/player/player.h"
#include "game/hud/input/match_input_builders.h"
#include "game/hud/player_info/player_info.h"
#include "game/inventory/aid_kits/aid_kits_controller.h"
#include "game/modes/airplane/airplane_factory.h"
#include "game/modes/calculators/danger_calculator.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/calculators/reward_calculator.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/inventory_operations/survival_operations.h"
#include "game/modes/landing/landing_operations.h"
#include "game/modes/survival/results_operations.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::game {

void GameModeStateSurvival::Initialize(std::shared_ptr<IPlayer> localPlayer) {
  _localPlayer = std::move(localPlayer);
  BindServices();
  ConnectViews();
  StartBots();
  StartOperations();
  // Started last, when its view is already connected and the player has been through the three
  // operations.
  _playerInfoController = Get<IPlayerInfoController>();
  _playerInfoController->Initialization(_localPlayer->Model(), _localPlayer->StatisticContainer());
}

void GameModeStateSurvival::CustomUpdate(float deltaTime) {
  // The results operations have no frame step here, as their interface adds just Initialize to
  // disposal.
  _inventoryOperations->CustomUpdate(deltaTime);
  _botSurvivalController->CustomUpdate(deltaTime);
  _landingOperations->CustomUpdate(deltaTime);
  _playerInfoController->CustomUpdate(deltaTime);
}

void GameModeStateSurvival::Dispose() {
  _inventoryOperations->Dispose();
  _survivalResultsOperations->Dispose();
  _landingOperations->Dispose();
  _playerInfoController->Dispose();
  _botSurvivalController->Dispose();
}

void GameModeStateSurvival::BindServices() {
  // Rebind, where the lines below use Bind, puts GameInputBuilder in place of the class that
  // served this interface before.
  _container->Rebind<IInputBuilder, GameInputBuilder>();
  _container->Bind<IAirplaneFactory, AirplaneFactory>();
  _container->Bind<IBotSurvivalController, BotSurvivalController>();
  _container->Bind<IRankCalculator, RankCalculatorSurvival>();
  _container->Bind<IRewardCalculator, RewardCalculatorSurvival>();
  _container->Bind<IDangerCalculator, DangerCalculatorSurvival>();
  _container->Bind<IPlayerInfoController, PlayerInfoControllerSurvival>();
  _container->Bind<IAidKitsController, AidKitsController>();
}

void GameModeStateSurvival::ConnectViews() {
  using core::BinderExtension;
  BinderExtension::Bind(Get<IDeathAreaController>(), _views.DeathAreaView);
  BinderExtension::Bind(Get<IPlayerInfoController>(), _views.PlayerInfoView);
  BinderExtension::Bind(Get<IAidKitsController>(), _views.AidKitsView);
}

// Every player who comes later takes a bot's place.
void GameModeStateSurvival::StartBots() {
  // One client alone creates the bots; if the others did so too, the match would get a full set
  // from each of them.
  if (Get<services::INetworkProperties>()->LocalPlayerIsMaster()) {
    const int places = Get<core::IMainConfig>()->GetIntegerValue(
        core::EConfigProperty::MaxCharactersCountInSurvival);
    // Counting starts at 1 because the master's own player holds a place. With 20 places, taken
    // runs from 1 to 19 and 19 bots are made; with 1 place or fewer, none.
    for (int taken = 1; taken < places; ++taken) {
      Get<IBotManager>()->CreateSpawnSurvivalBot();
    }
  }
  // Outside the master check, because CustomUpdate and Dispose call this controller on other
  // clients too.
  _botSurvivalController = Get<IBotSurvivalController>();
  _botSurvivalController->Initialization();
}

// In this order, so that a dying player drops its backpack before the match is scored.
void GameModeStateSurvival::StartOperations() {
  _inventoryOperations = std::make_shared<InventoryOperationsSurvival>(_container);
  _inventoryOperations->Initialize(_localPlayer);
  _landingOperations = std::make_shared<LandingOperationsSurvival>(_container);
  _landingOperations->Initialize(_localPlayer, _inventoryOperations);
  _survivalResultsOperations = std::make_shared<SurvivalResultsOperations>(_container);
  _survivalResultsOperations->Initialize(_localPlayer);
}

}  // namespace ringfall::game
