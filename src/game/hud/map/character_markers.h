#pragma once

#include "kestrel/support/delegate.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class ICharacter;
class ICharactersStorage;
class MapPointView;

// Keeps one pooled marker, which plays its shots, deaths and spawns, for each character but the
// local player. The radar has one such set and the map another.
class CharacterMarkers final : public Listener {
 public:
  struct Entry {
    std::shared_ptr<ICharacter> Character;
    Handle<MapPointView> Marker;
  };

  CharacterMarkers(std::shared_ptr<ICharactersStorage> charactersStorage,
                   std::shared_ptr<core::IPoolWrapper> poolWrapper)
      : _charactersStorage(std::move(charactersStorage)), _poolWrapper(std::move(poolWrapper)) {}

  // `onAdd` gives each new marker its parent. A marker starts switched off.
  void Start(int playerId, Delegate<MapPointView*> onAdd);
  // Returns the markers to the pool.
  void Stop();
  // Leaves the markers to a scene that is ending.
  void Abandon();
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  void Add(const std::shared_ptr<ICharacter>& character);
  void Remove(const std::shared_ptr<ICharacter>& character);

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  int _playerId = 0;
  Delegate<MapPointView*> _onAdd;
  std::vector<Entry> _entries;
};

}  // namespace ringfall::game
