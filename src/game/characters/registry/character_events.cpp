/*
 * Turns the storage's add and remove events, and each joined character's own death event, into
 * three match-wide events. Initialize announces the characters already present and then follows
 * the storage; Join hooks each newcomer's model, and a death there is resolved from ids to
 * characters before OnKill is raised.
 */
#include "game/characters/registry/character_events.h"

#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"

namespace ringfall::game {

CharacterEvents::CharacterEvents(std::shared_ptr<ICharactersStorage> charactersStorage)
    : _charactersStorage(std::move(charactersStorage)) {}

void CharacterEvents::Initialize() {
  for (const auto& character : _charactersStorage->GetCharacters()) {
    Join(character);
  }
  // Added after the loop, so a character present at the start is announced by the loop alone and
  // its model is hooked once.
  _charactersStorage->OnAddCharacter.Add(this, &CharacterEvents::Join);
  _charactersStorage->OnRemoveCharacter.Add(this, &CharacterEvents::Exit);
}

void CharacterEvents::Dispose() {
  _charactersStorage->OnAddCharacter.RemoveAll(this);
  _charactersStorage->OnRemoveCharacter.RemoveAll(this);
  OnCharacterJoin.Clear();
  OnCharacterExit.Clear();
  OnKill.Clear();
}

void CharacterEvents::Join(const std::shared_ptr<ICharacter>& character) {
  OnCharacterJoin(character);
  // The handler keeps a Handle instead of a shared pointer, so a character's own model does not
  // keep that character alive. If the victim is gone when the death arrives, no kill is raised.
  character->Model()->OnDie.Add(
      this, [this, victim = Handle(character)](EHitType hitType, EDamageType damageType,
                                               EWeaponType weaponType, int damageOwnerId,
                                               int /*weaponId*/, const std::vector<int>& assists) {
        if (const auto killed = victim.Lock()) {
          OnKill(_charactersStorage->GetCharacterById(damageOwnerId), killed, CharactersOf(assists),
                 hitType, weaponType, damageType);
        }
      });
}

void CharacterEvents::Exit(const std::shared_ptr<ICharacter>& character) {
  OnCharacterExit(character);
}

std::vector<std::shared_ptr<ICharacter>> CharacterEvents::CharactersOf(
    const std::vector<int>& ids) const {
  std::vector<std::shared_ptr<ICharacter>> characters;
  // Ids that are no longer in the storage stay in the list as null, so it keeps the length and
  // order of the ids: {4, 9} with 9 gone gives {character 4, null}.
  for (const int id : ids) {
    characters.push_back(_charactersStorage->GetCharacterById(id));
  }
  return characters;
}

}  // namespace ringfall::game
