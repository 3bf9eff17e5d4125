/*
 * Puts the network components on a player's view object and hands them to the player's container.
 * The model sync is observed by the network view and given to the state stream, and the remote
 * call controller gets the player itself. A callback passed to the state stream lets the hitting
 * controller judge whether this client's own hits may already have killed the copy.
 */
#include "game/characters/network/network_container_builder.h"

#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/network/player_state_stream.h"
#include "game/characters/network/relay_rpc_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/objects/model_sync.h"
#include "services/network/objects/network_view.h"
#include "services/network/properties/player_properties.h"

namespace ringfall::game {

void PlayerNetworkContainerBuilder::BuildNetworkWithPlayer(IPlayer& player,
                                                           SceneObject& playerView) {
  auto& networkView = services::NetworkView::Of(playerView);
  auto& modelSync = playerView.Add<services::RelayModelSync>();
  auto& rpcController = playerView.Add<RelayRPCController>();
  auto& properties = playerView.Add<services::RelayPlayerProperties>();
  networkView.Observe(modelSync);
  if (player.IsLocal()) {
    // The previous match's are still there.
    properties.ClearProperties();
  }
  // A copy learns its owner's hit points and armor: this client's player's own hits on it that can
  // not yet be in them may leave it none.
  playerView.Add<PlayerStateStream>(
      player.Model(), modelSync,
      [hitting = std::weak_ptr(player.AvatarHittingController()),
       storage = std::weak_ptr(_charactersStorage)](double stamp, float age) {
        // The callback holds weak pointers, so it keeps neither object alive and does nothing once
        // one is gone.
        const auto controller = hitting.lock();
        const auto characters = storage.lock();
        const auto local = characters ? characters->GetLocalCharacter() : nullptr;
        if (controller && local) {
          // The id is the local character's, since the hits to be counted are its own.
          controller->ForeseeDeath(local->Id(), stamp, age);
        }
      });

  const auto container = player.NetworkContainer();
  container->SetNetworkId(networkView.OwnerNumber());
  container->SetNetworkRpcController(rpcController);
  container->SetNetworkModelSync(modelSync);
  container->SetNetworkPlayerProperties(properties);
  // Comes last, so the player handed over already has a filled container.
  rpcController.SetPlayer(player);
}

}  // namespace ringfall::game
