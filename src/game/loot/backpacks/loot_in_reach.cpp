/*
 * Moves items between a character and the backpacks around it. The backpacks are looked up anew
 * through the character's hitting controller whenever they are needed, so nothing here remembers
 * what was in reach. Taking goes through that controller, while putting changes the first backpack
 * and then tells the mediator, or spawns a new backpack if none is near.
 */
#include "game/loot/backpacks/loot_in_reach.h"

#include "game/characters/character.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_sync.h"

namespace ringfall::game {

// Far more than the distance within which two positions name one backpack.
constexpr Vec3 kSidestep{0.01f, 0, 0};

LootInReach::LootInReach(Handle<ICharacter> character, std::shared_ptr<IDropItemMediator> mediator,
                         std::shared_ptr<IDropItemSpawner> spawner,
                         std::shared_ptr<IDropItemSyncManager> sync)
    : _character(std::move(character)),
      _mediator(std::move(mediator)),
      _spawner(std::move(spawner)),
      _sync(std::move(sync)) {}

DropItems LootInReach::Backpacks() const {
  return _character->AvatarHittingController()->DropItemsInArea();
}

bool LootInReach::Take(const ItemDataPtr& item) const {
  if (!Offers(item)) {
    return false;
  }
  _character->AvatarHittingController()->TakeItem(item);
  // Success is judged by the item no longer being on offer.
  return !Offers(item);
}

bool LootInReach::Put(const ItemDataPtr& item) const {
  const DropItems backpacks = Backpacks();
  if (backpacks.empty()) {
    CreateDropItem({item}, _character->AvatarHittingController()->GetFreePlaceAround());
    return false;
  }
  backpacks.front()->AddInnerItem(item);
  _mediator->AddInnerItem(*backpacks.front(), *item);
  return true;
}

// Two backpacks in one place would be one to the other clients.
void LootInReach::CreateDropItem(const ItemList& items, const Vec3& ground) const {
  Vec3 position = ground + kUp * DropItemYOffset;
  // With n backpacks, n sidesteps are enough, as each one can block a single candidate. Two of
  // them at x 0 and 0.01 push a new one from 0 to 0.02.
  for (int tries = _mediator->Count(); tries > 0 && _mediator->GetDropItemByPosition(position);
       --tries) {
    position += kSidestep;
  }
  const auto backpack = _spawner->CreateAndSpawnDropItem(position, ContentsToText(items));
  if (_sync) {
    _sync->SendCreateItem(*backpack);
  }
}

}  // namespace ringfall::game
