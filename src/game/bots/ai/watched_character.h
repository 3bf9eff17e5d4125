#pragma once

#include "game/characters/character.h"
#include "kestrel/support/handle.h"

namespace ringfall::game {

// Points at a character only while that is in the match. One who has left keeps its hit points, and
// may stay in memory, so a plain handle would go on finding it alive.
class WatchedCharacter final : public Listener {
 public:
  // Null when there is none, or it has left.
  ICharacter* Get() const { return _character.Get(); }

  void Set(ICharacter* character) {
    if (_character) {
      _character->OnDispose.RemoveAll(this);
    }
    _character = character;
    if (character != nullptr) {
      character->OnDispose.Add(this, [this] { _character = nullptr; });
    }
  }

 private:
  Handle<ICharacter> _character;
};

}  // namespace ringfall::game
