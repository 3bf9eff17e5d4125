/*
 * Keeps two lists, all characters and the players among them, and raises events when either really
 * changes. A list is changed before its events go out, so handlers that query the storage see the
 * new state. OnChange comes before the add or remove event of the character, and the player event
 * comes last.
 */
#include "game/characters/registry/characters_storage.h"

#include "game/characters/player/player.h"
#include "kestrel/scene/engine.h"

namespace ringfall::game {

namespace {
void RequireCharacter(const std::shared_ptr<ICharacter>& character) {
  if (!character) {
    throw Error("Error. Player should not be null");
  }
}

template <class T>
bool AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  const bool isNew = std::ranges::find(list, entry) == list.end();
  if (isNew) {
    list.push_back(entry);
  }
  return isNew;
}
}  // namespace

void CharactersStorage::AddCharacter(std::shared_ptr<ICharacter> character) {
  RequireCharacter(character);
  if (AddOnce(_characters, character)) {
    OnChange();
    OnAddCharacter(character);
  }
  const auto player = std::dynamic_pointer_cast<IPlayer>(character);
  // The cast gives null for a character that is not a player, and the check keeps null out of
  // _players.
  if (player && AddOnce(_players, player)) {
    OnAddPlayer(player);
  }
}

void CharactersStorage::RemoveCharacter(std::shared_ptr<ICharacter> character) {
  RequireCharacter(character);
  // Done before the erasing, which may drop the last other owner, so handlers and callers can
  // still use the character for the rest of the frame.
  Engine::Current().KeepUntilFrameEnd(character);
  if (std::erase(_characters, character) > 0) {
    OnChange();
    OnRemoveCharacter(character);
  }
  const auto player = std::dynamic_pointer_cast<IPlayer>(character);
  // For a character that is not a player this searches for null, which _players does not hold, so
  // nothing is erased and no event is raised.
  if (std::erase(_players, player) > 0) {
    OnRemovePlayer(player);
  }
}

std::shared_ptr<ICharacter> CharactersStorage::GetLocalCharacter() const {
  const auto found = std::ranges::find_if(_characters, &ICharacter::IsLocalPlayer);
  return found == _characters.end() ? nullptr : *found;
}

// Walks the list in order of arrival and gives the first match.
std::shared_ptr<ICharacter> CharactersStorage::GetCharacterById(int id) const {
  const auto found = std::ranges::find(_characters, id, &ICharacter::Id);
  return found == _characters.end() ? nullptr : *found;
}

void CharactersStorage::Dispose() {
  OnChange.Clear();
  OnAddCharacter.Clear();
  OnRemoveCharacter.Clear();
  OnAddPlayer.Clear();
  OnRemovePlayer.Clear();
  // The events are already cleared, so nobody is told of these removals. The exchange empties the
  // list before the loop hands each character over to the engine.
  for (auto& character : std::exchange(_characters, {})) {
    Engine::Current().KeepUntilFrameEnd(std::move(character));
  }
  _players.clear();
}

}  // namespace ringfall::game
