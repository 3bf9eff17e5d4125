/*
 * Declares the state that runs a deathmatch for one local player. It keeps the player and the view
 * of the player info, and reaches everything else through the container held by ContainerUser.
 * Initialize has to come before CustomUpdate and Dispose, as it binds the services they resolve.
 * The private methods are the setup steps and the callbacks for death, kill camera and time up.
 */
#pragma once

#include <vector>

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "game/modes/container_user.h"
#include "game/modes/states/game_mode_state_builder.h"

namespace ringfall::game {

// A timed match with respawns, in which the most kills win.
class GameModeStateDeathmatch final : public IGameModeState,
                                      public Listener,
                                      private ContainerUser {
 public:
  // The seconds left at which the clock's two levels of warning begin.
  static constexpr float TimeAnimationLevelOne = 10;
  static constexpr float TimeAnimationLevelTwo = 5;

  GameModeStateDeathmatch(Handle<Container> container,
                          Handle<core::IView<EPlayerInfoLogicUnit>> playerInfoView)
      : ContainerUser(std::move(container)), _playerInfoView(std::move(playerInfoView)) {}

  void Initialize(std::shared_ptr<IPlayer> localPlayer) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void BindServices();
  void PrepareResults();
  void PrepareHud();
  void Populate();
  void StartRound();
  void PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                        int damageOwnerId, int weaponId, const std::vector<int>& assists);
  void OnFinishKillCamera();
  void OnTimeUp();
  void ShowResults();

  // Kept from construction until PrepareHud binds it to the player info controller.
  Handle<core::IView<EPlayerInfoLogicUnit>> _playerInfoView;
  // Null until Initialize, and used without a check after it.
  std::shared_ptr<IPlayer> _localPlayer;
};

}  // namespace ringfall::game
