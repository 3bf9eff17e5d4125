#include "game/modes/states/player_death.h"

#include "game/characters/network/rpc_names.h"
#include "game/characters/player/player.h"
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

}  // namespace ringfall::game
