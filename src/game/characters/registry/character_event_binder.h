/*
 * Declares the link between the match's kill event and the places where its results are kept. The
 * four dependencies come in through the constructor, and Bind is a separate step, so that
 * construction and listening can happen at different times.
 */
#pragma once

#include "game/characters/registry/character_events.h"

namespace ringfall::liveops {
class IDailyTasksProgressStorage;
}

namespace ringfall::game {

class IGameRoundController;

// Counts kills, deaths and assists. Each client counts for the characters that it simulates.
class ICharacterEventsBinder {
 public:
  virtual ~ICharacterEventsBinder() = default;

  virtual void Bind() = 0;
};

class CharacterEventBinder final : public ICharacterEventsBinder, public Listener {
 public:
  using Inject = Needs<ICharacterEvents, IGameRoundController, ICharactersStorage,
                       liveops::IDailyTasksProgressStorage>;
  CharacterEventBinder(std::shared_ptr<ICharacterEvents> characterEvents,
                       std::shared_ptr<IGameRoundController> gameRoundController,
                       std::shared_ptr<ICharactersStorage> charactersStorage,
                       std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks);

  void Bind() override;

 private:
  using CharacterPtr = std::shared_ptr<ICharacter>;

  // Takes the same parameters, in the same order, as CharacterKillDelegate, so it can serve as a
  // handler of ICharacterEvents::OnKill. The killer and entries of assists may be null, and the
  // killer may be the killed character itself; killed is not null.
  void OnKill(const CharacterPtr& killer, const CharacterPtr& killed,
              const std::vector<CharacterPtr>& assists, EHitType hitType, EWeaponType weaponType,
              EDamageType damageType);
  // Gets no character, so whose kill it was has to be settled before the call.
  void CreditDailyTasks(EHitType hitType, EWeaponType weaponType);

  std::shared_ptr<ICharacterEvents> _characterEvents;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<liveops::IDailyTasksProgressStorage> _dailyTasksProgressStorage;
};

}  // namespace ringfall::game
