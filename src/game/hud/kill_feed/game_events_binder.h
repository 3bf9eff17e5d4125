/*
 * Declares the link from the character events to the kill feed. Construction just stores the two
 * services; rows begin to appear after BindEvents and stop with Dispose.
 */
#pragma once

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

class ICharacter;
class ICharacterEvents;
class IGameEventsInfoController;

// Feeds the kill feed with what happens to the characters.
class IGameEventsBinder : public virtual IDisposable {
 public:
  virtual void BindEvents() = 0;
};

class GameEventsBinder final : public IGameEventsBinder, public Listener {
 public:
  using Inject = Needs<ICharacterEvents, IGameEventsInfoController>;
  GameEventsBinder(std::shared_ptr<ICharacterEvents> characterEvents,
                   std::shared_ptr<IGameEventsInfoController> feed)
      : _characterEvents(std::move(characterEvents)), _gameEventsInfoController(std::move(feed)) {}

  // Needs the feed's icons to be loaded before the first event arrives, since each handler may
  // draw at once.
  void BindEvents() override;
  void Dispose() override;

 private:
  using Character = std::shared_ptr<ICharacter>;

  void OnJoin(const Character& character);
  void OnExit(const Character& character);
  // The assists come with the event but do not reach the row.
  void OnKill(const Character& killer, const Character& killed,
              const std::vector<Character>& assists, EHitType hitType, EWeaponType weaponType,
              EDamageType damageType);

  // Shared, so that the event source still exists when Dispose removes the handlers from it.
  std::shared_ptr<ICharacterEvents> _characterEvents;
  std::shared_ptr<IGameEventsInfoController> _gameEventsInfoController;
};

}  // namespace ringfall::game
