/*
 * Declares the component that carries a player's calls between its own client and the copies. It
 * needs two things before it can replay a call: Wake, which finds the network view and binds the
 * handlers, and SetPlayer, which names the player they act on.
 */
#pragma once

#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"
#include "services/network/objects/network_container.h"

namespace ringfall::services {
class NetworkView;
struct NetworkMessageInfo;
}  // namespace ringfall::services

namespace ringfall::game {

class IPlayer;

// Sends the calls of rpc_names.h from a player's own client, and replays them on its copies.
class RelayRPCController final : public Component, public services::INetworkRPCController {
 public:
  using MessageInfo = services::NetworkMessageInfo;

  void Wake() override;
  // Until this is called the handlers ignore what arrives, while RPC needs only the view.
  void SetPlayer(Handle<IPlayer> player) { _player = std::move(player); }
  void RPC(const std::string& rpcName, services::ERPCTargets targets,
           services::NetworkValues parameters) override;

  void OnWeaponShot(const Vec3& position, const Vec3& direction, double shotTime,
                    const MessageInfo& info);
  void OnPlayerReload(const MessageInfo& info);
  void OnPlayerDie(int weaponType, int hitType, int damageType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assistsIds, double shotTime, const MessageInfo& info);
  void OnPlayerSpawn(bool isAirdropSpawn, bool invulnerability, const MessageInfo& info);

 private:
  // True only for a message that another client sent and whose sender owns this object.
  bool IsFromRemoteOwner(const MessageInfo& info) const;

  Handle<services::NetworkView> _networkView;
  Handle<IPlayer> _player;
};

}  // namespace ringfall::game
