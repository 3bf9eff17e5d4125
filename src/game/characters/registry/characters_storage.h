#pragma once

#include <vector>

#include "game/characters/character.h"

namespace ringfall::game {

class IPlayer;

using StorageCharacterAction = Event<const std::shared_ptr<ICharacter>&>;
using StoragePlayerAction = Event<const std::shared_ptr<IPlayer>&>;

// Holds every character of a scene, alive or dead, in the order in which they came.
class ICharactersStorage : public virtual IDisposable {
 public:
  virtual int CharactersCount() const = 0;
  virtual int PlayersCount() const = 0;
  // Doing either twice has no second effect. A removed character lasts until the frame ends.
  virtual void AddCharacter(std::shared_ptr<ICharacter> character) = 0;
  virtual void RemoveCharacter(std::shared_ptr<ICharacter> character) = 0;
  // Copies, so that characters may come and go while they are walked.
  virtual std::vector<std::shared_ptr<ICharacter>> GetCharacters() const = 0;
  virtual std::vector<std::shared_ptr<IPlayer>> GetPlayers() const = 0;
  // These two give null when there is none.
  virtual std::shared_ptr<ICharacter> GetLocalCharacter() const = 0;
  virtual std::shared_ptr<ICharacter> GetCharacterById(int id) const = 0;

  Event<> OnChange;
  StorageCharacterAction OnAddCharacter;
  StorageCharacterAction OnRemoveCharacter;
  StoragePlayerAction OnAddPlayer;
  StoragePlayerAction OnRemovePlayer;
};

class CharactersStorage final : public ICharactersStorage, public Listener {
 public:
  int CharactersCount() const override { return static_cast<int>(_characters.size()); }
  int PlayersCount() const override { return static_cast<int>(_players.size()); }
  void AddCharacter(std::shared_ptr<ICharacter> character) override;
  void RemoveCharacter(std::shared_ptr<ICharacter> character) override;
  std::vector<std::shared_ptr<ICharacter>> GetCharacters() const override { return _characters; }
  std::vector<std::shared_ptr<IPlayer>> GetPlayers() const override { return _players; }
  std::shared_ptr<ICharacter> GetLocalCharacter() const override;
  std::shared_ptr<ICharacter> GetCharacterById(int id) const override;
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<ICharacter>> _characters;
  std::vector<std::shared_ptr<IPlayer>> _players;
};

}  // namespace ringfall::game
