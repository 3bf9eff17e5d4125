/*
 * Declares the training ground's inventory operations, which do their extra work once, in
 * Initialize, and need none per frame.
 */
#pragma once

#include "game/modes/inventory_operations/inventory_operations.h"

namespace ringfall::game {

// Adds no methods, but gives the mode an interface of its own to ask for. The virtual base lets it
// share a single IInventoryOperations with InventoryOperations, whose methods then implement it.
class IInventoryOperationsPolygon : public virtual IInventoryOperations {};

// Adds endless ammunition, and one backpack for each type of weapon.
class InventoryOperationsPolygon final : public IInventoryOperationsPolygon,
                                         public InventoryOperations {
 public:
  static constexpr int kGrantedRounds = 999999;

  using Inject = Needs<Container>;
  explicit InventoryOperationsPolygon(Handle<Container> container)
      : InventoryOperations(std::move(container)) {}

  void Initialize(Handle<IPlayer> localPlayer) override;
  void CustomUpdate(float) override {}

 private:
  void GrantAmmunition(IPlayer& player) const;
  void LayOutWeapons() const;
};

}  // namespace ringfall::game
