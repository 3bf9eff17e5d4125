#pragma once

#include "game/characters/character.h"

namespace ringfall::services {
class INetworkContainer;
}

namespace ringfall::game {

class IAvatarsContainer;
class ICharactersStorage;

// A human's character, on this device or mirrored from another.
class IPlayer : public ICharacter {
 public:
  virtual int NetworkdId() const = 0;
  virtual std::shared_ptr<services::INetworkContainer> NetworkContainer() const = 0;
  virtual std::shared_ptr<IAvatarsContainer> AvatarsContainer() const = 0;

  // Registers the player, and returns it. The storage holds the player, so the way back is weak.
  virtual std::shared_ptr<IPlayer> Build(Handle<ICharactersStorage> charactersStorage) = 0;
};

}  // namespace ringfall::game
