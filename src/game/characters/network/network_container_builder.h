/*
 * Declares the step that links a player and its view object to the network, behind an interface
 * that hides which components are added.
 */
#pragma once

#include <memory>

#include "kestrel/support/container.h"
#include "kestrel/support/type_name.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::game {

class ICharactersStorage;
class IPlayer;

// Gives a match's player its id, state stream, remote calls and properties.
class IPlayerNetworkContainerBuilder {
 public:
  virtual ~IPlayerNetworkContainerBuilder() = default;

  // The player must already have its network container, since this fills it and does not create
  // it.
  virtual void BuildNetworkWithPlayer(IPlayer& player, SceneObject& playerView) = 0;
};

class PlayerNetworkContainerBuilder final : public IPlayerNetworkContainerBuilder {
 public:
  using Inject = Needs<ICharactersStorage>;

  explicit PlayerNetworkContainerBuilder(std::shared_ptr<ICharactersStorage> charactersStorage)
      : _charactersStorage(std::move(charactersStorage)) {}

  void BuildNetworkWithPlayer(IPlayer& player, SceneObject& playerView) override;

 private:
  // The local character is looked up through this when the state callback runs, not at build time.
  std::shared_ptr<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
