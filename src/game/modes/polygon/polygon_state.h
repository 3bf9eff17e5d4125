#pragma once

#include <vector>

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "game/modes/container_user.h"
#include "game/modes/states/game_mode_state_builder.h"

namespace ringfall::game {

class IInventoryOperationsPolygon;

// The training ground: every weapon, targets that come back, and no end, results or reward.
class GameModeStatePolygon final : public IGameModeState, public Listener, private ContainerUser {
 public:
  // Metres up to which the bots' hit points are shown.
  static constexpr float DecalsMaxDistanceForDraw = 600;

  GameModeStatePolygon(Handle<Container> container, GameModeViews views)
      : ContainerUser(std::move(container)), _views(std::move(views)) {}

  void Initialize(std::shared_ptr<IPlayer> localPlayer) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void BindServices();
  void ConnectViews();
  void ShowHitPointLabels();
  void PrepareGround();
  void PlacePlayer();
  void PrepareHud();
  void OnPlayerSpawned();
  void PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                        int damageOwnerId, int weaponId, const std::vector<int>& assists);
  void OnFinishScreenFade();

  GameModeViews _views;
  std::shared_ptr<IPlayer> _localPlayer;
  std::shared_ptr<IInventoryOperationsPolygon> _inventoryOperations;
};

}  // namespace ringfall::game
