#pragma once

#include "game/loot/backpacks/contents.h"

namespace ringfall::game {

class IDropItemSpawner;

// Moves items between one local character and the backpacks that it can reach.
class LootInReach final {
 public:
  // Without `sync`, new backpacks stay unknown to the other clients.
  LootInReach(Handle<ICharacter> character, std::shared_ptr<IDropItemMediator> mediator,
              std::shared_ptr<IDropItemSpawner> spawner,
              std::shared_ptr<IDropItemSyncManager> sync);

  DropItems Backpacks() const;
  bool Offers(const ItemDataPtr& item) const { return HasItem(ItemsOf(Backpacks()), item); }
  // True when the item really went from a backpack to the character.
  bool Take(const ItemDataPtr& item) const;
  // Into the first backpack in reach, which gives true, or else into a new one near by.
  bool Put(const ItemDataPtr& item) const;
  // Into a new backpack at this place on the ground.
  void CreateDropItem(const ItemList& items, const Vec3& ground) const;

 private:
  Handle<ICharacter> _character;
  std::shared_ptr<IDropItemMediator> _mediator;
  std::shared_ptr<IDropItemSpawner> _spawner;
  std::shared_ptr<IDropItemSyncManager> _sync;
};

}  // namespace ringfall::game
