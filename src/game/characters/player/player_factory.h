#pragma once

#include <memory>
#include <string>

#include "kestrel/support/container.h"

namespace ringfall::game {

class IInventoryFactory;
class IPlayer;

class IPlayerFactory {
 public:
  virtual ~IPlayerFactory() = default;

  // The player has no hit points and no avatar yet, and is not registered.
  virtual std::shared_ptr<IPlayer> CreatePlayer(const std::string& nickname, bool isLocal) = 0;
};

class PlayerFactory final : public IPlayerFactory {
 public:
  using Inject = Needs<IInventoryFactory>;
  explicit PlayerFactory(std::shared_ptr<IInventoryFactory> inventoryFactory)
      : _inventoryFactory(std::move(inventoryFactory)) {}

  std::shared_ptr<IPlayer> CreatePlayer(const std::string& nickname, bool isLocal) override;

 private:
  std::shared_ptr<IInventoryFactory> _inventoryFactory;
};

}  // namespace ringfall::game
