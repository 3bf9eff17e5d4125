#pragma once

#include <set>

#include "game/characters/player/player.h"
#include "game/inventory/inventory.h"
#include "game/loot/backpacks/contents.h"
#include "game/modes/inventory_operations/inventory_operations.h"
#include "testing/match_test.h"

namespace ringfall {

// A whole client that stands in a match without bots.
class LootClient {
 public:
  explicit LootClient(drive::Party& party);

  template <class Service>
  std::shared_ptr<Service> Get() {
    return Driver.SceneContainer().Resolve<Service>();
  }
  std::shared_ptr<game::IPlayer> Me();
  void MoveTo(const Vec3& ground, float yaw = 0);

  // Empties the inventory, and turns on what the modes with backpacks have in common.
  void StartLooting();
  // The same with all of Survival's additions.
  void StartAutoLooting();
  // At the player's feet, known to all clients. Waits until it is in reach.
  std::shared_ptr<game::IDropItem> Drop(const std::string& contents);
  // Straight into the inventory.
  void Give(const std::string& contents);

  // The take window's rows, from the top.
  std::vector<SceneObject*> Rows();
  void TapRow(int index);
  void DragTo(std::string_view from, std::string_view to);

  // Item texts: of the inventory in slot order, and of the inventory and all backpacks together.
  std::string Carried();
  std::multiset<std::string> Everything();

  drive::Driver Driver;

 private:
  void Start(std::shared_ptr<game::IInventoryOperations> operations);
};

}  // namespace ringfall
