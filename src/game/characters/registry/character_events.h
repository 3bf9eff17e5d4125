#pragma once

#include <vector>

#include "game/characters/character.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICharactersStorage;

using CharacterEventDelegate = Event<const std::shared_ptr<ICharacter>&>;
// The killer, the killed and the assists. A killer or an assist who has left is null; the zone's
// victim, and that of its own barrel, is its own killer.
using CharacterKillDelegate =
    Event<const std::shared_ptr<ICharacter>&, const std::shared_ptr<ICharacter>&,
          const std::vector<std::shared_ptr<ICharacter>>&, EHitType, EWeaponType, EDamageType>;

// Tells the whole match who joins, leaves and dies, on every client alike.
class ICharacterEvents : public virtual IDisposable {
 public:
  // Announces the characters that are there already as joining.
  virtual void Initialize() = 0;

  CharacterEventDelegate OnCharacterJoin;
  CharacterEventDelegate OnCharacterExit;
  CharacterKillDelegate OnKill;
};

class CharacterEvents final : public ICharacterEvents, public Listener {
 public:
  using Inject = Needs<ICharactersStorage>;
  explicit CharacterEvents(std::shared_ptr<ICharactersStorage> charactersStorage);

  void Initialize() override;
  void Dispose() override;

 private:
  void Join(const std::shared_ptr<ICharacter>& character);
  void Exit(const std::shared_ptr<ICharacter>& character);
  std::vector<std::shared_ptr<ICharacter>> CharactersOf(const std::vector<int>& ids) const;

  std::shared_ptr<ICharactersStorage> _charactersStorage;
};

}  // namespace ringfall::game
