#include "game/modes/states/player_death.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {

void SendPlayerDie(const IPlayer& player, EHitType hitType, EDamageType damageType,
                   EWeaponType weaponType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assists) {
  if (const auto rpc = player.NetworkContainer()->NetworkRpcController()) {
    rpc->RPC(RpcOnPlayerDieName, services::ERPCTargets::All,
             {static_cast<int>(weaponType), static_cast<int>(hitType), static_cast<int>(damageType),
              damageOwnerId, weaponId, assists});
  }
}

void TakeOutOfPlay(Container& container, const IPlayer& player) {
  container.Resolve<IHudController>()->DeactivateHudRoot();
  container.Resolve<IInputController>()->SetInputLockState(true);
  const auto avatar = player.AvatarsContainer()->AvatarController();
  avatar->SetVisible(false);
  avatar->SetCollisionState(false);
  player.WeaponsContainer()->SetWeaponsVisibleState(false);
}

}  // namespace ringfall::game
