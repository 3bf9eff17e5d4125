#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::game {

class IInventoryItemFactory;
class IPlayer;

class IGameStartItems {
 public:
  virtual ~IGameStartItems() = default;
  virtual void Award(IPlayer& player) = 0;
};

// The weapons of the start table, and more of every ammunition than a match can use up.
class DeathmatchStartItems final : public IGameStartItems {
 public:
  static constexpr const char* StartWeaponsAssetPath = "Jsons/DeathmatchStartWeapons";
  static constexpr int AmmoQuantity = 9999999;

  using Inject = Needs<IInventoryItemFactory, core::IKestrelResourceProvider>;
  DeathmatchStartItems(std::shared_ptr<IInventoryItemFactory> itemFactory,
                       std::shared_ptr<core::IKestrelResourceProvider> resources)
      : _itemFactory(std::move(itemFactory)), _resources(std::move(resources)) {}

  void Award(IPlayer& player) override;

 private:
  std::shared_ptr<IInventoryItemFactory> _itemFactory;
  std::shared_ptr<core::IKestrelResourceProvider> _resources;
};

// The table's weapon keys, in its order. Throws when it is missing or lists none.
std::vector<std::string> LoadStartWeaponKeys(const core::IKestrelResourceProvider& resources);

}  // namespace ringfall::game
