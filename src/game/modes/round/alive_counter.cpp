/*
 * Keeps the list of live characters from their spawn and death events, which Watch subscribes to
 * for those already stored and for each one added later. Leaving the storage drops a character
 * too. A single delayed pass in CustomUpdate adds the live ones whose spawn went unheard.
 */
#include "game/modes/round/alive_counter.h"

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"

namespace ringfall::game {

void AliveCounterBehavior::Initialize() {
  _aliveTimerDelay = AliveCharactersCountTimerDelay;
  for (const auto& character : _charactersStorage->GetCharacters()) {
    Watch(character);
  }
  _charactersStorage->OnAddCharacter.Add(this, &AliveCounterBehavior::Watch);
  _charactersStorage->OnRemoveCharacter.Add(this, &AliveCounterBehavior::Remove);
}

void AliveCounterBehavior::CustomUpdate(float deltaTime) {
  if (!_aliveTimerDelay || (*_aliveTimerDelay -= deltaTime) > 0) {
    return;
  }
  _aliveTimerDelay.reset();
  for (const auto& character : _charactersStorage->GetCharacters()) {
    if (character->Model()->IsLive() || character->IsLocalPlayer()) {
      Add(character);
    }
  }
}

void AliveCounterBehavior::Watch(const std::shared_ptr<ICharacter>& character) {
  // Held weakly, since a strong pointer inside the character's own events would keep the character
  // alive for as long as they held it.
  const std::weak_ptr watched = character;
  character->OnSpawn.Add(this, [this, watched] { Add(watched.lock()); });
  character->OnDie.Add(this, [this, watched] { Remove(watched.lock()); });
}

void AliveCounterBehavior::Add(const std::shared_ptr<ICharacter>& character) {
  // The delayed pass can meet characters that a spawn event has already added.
  if (std::ranges::find(_aliveCharacters, character) == _aliveCharacters.end()) {
    _aliveCharacters.push_back(character);
  }
}

void AliveCounterBehavior::Remove(const std::shared_ptr<ICharacter>& character) {
  std::erase(_aliveCharacters, character);
}

}  // namespace ringfall::game
