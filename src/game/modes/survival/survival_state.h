/*
 * Declares the state that drives a Survival match through Initialize, CustomUpdate and Dispose.
 * The container and the views come in at construction, while the player arrives with Initialize,
 * which creates or resolves the rest.
 */
#pragma once

#include "game/modes/container_user.h"
#include "game/modes/states/game_mode_state_builder.h"

namespace ringfall::game {

// Forward declarations are enough for shared_ptr members; the source file includes the full types.
class IBotSurvivalController;
class IInventoryOperationsSurvival;
class ILandingOperationsSurvival;
class IPlayerInfoController;
class ISurvivalResultsOperations;

// The last one alive wins. The rules lie with the three operations that this state owns.
class GameModeStateSurvival final : public IGameModeState, public Listener, private ContainerUser {
 public:
  GameModeStateSurvival(Handle<Container> container, GameModeViews views)
      : ContainerUser(std::move(container)), _views(std::move(views)) {}

  void Initialize(std::shared_ptr<IPlayer> localPlayer) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void BindServices();
  void ConnectViews();
  void StartBots();
  void StartOperations();

  // Kept from construction until ConnectViews hands three of its views to their controllers.
  GameModeViews _views;
  std::shared_ptr<IPlayer> _localPlayer;
  // This pointer and the four below stay empty until Initialize has run.
  std::shared_ptr<IInventoryOperationsSurvival> _inventoryOperations;
  std::shared_ptr<ILandingOperationsSurvival> _landingOperations;
  std::shared_ptr<ISurvivalResultsOperations> _survivalResultsOperations;
  std::shared_ptr<IBotSurvivalController> _botSurvivalController;
  std::shared_ptr<IPlayerInfoController> _playerInfoController;
};

}  // namespace ringfall::game
