/*
 * Assembles a player from newly made parts and takes its empty inventory from the inventory
 * factory.
 */
#include "game/characters/player/player_factory.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/model/character_model.h"
#include "game/characters/network/network_container.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"

namespace ringfall::game {
namespace {

// Only the ceiling. `AbstractPlayerSpawner::Spawn` later raises the hit points to the model's
// maximum.
constexpr int kMaxHp = 100;
constexpr int kMaxArmor = 100;

}  // namespace

std::shared_ptr<IPlayer> PlayerFactory::CreatePlayer(const std::string& nickname, bool isLocal) {
  // The same flag goes to the player and to its network container, so the two agree on who is
  // local.
  return std::make_shared<Player>(
      isLocal, std::make_shared<CharacterModel>(nickname, kMaxHp, kMaxArmor),
      std::make_shared<NetworkContainer>(isLocal), std::make_shared<AvatarsContainer>(),
      std::make_shared<WeaponsContainer>(), _inventoryFactory->CreateEmptyInventory());
}

}  // namespace ringfall::game
