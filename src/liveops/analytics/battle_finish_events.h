#pragma once

#include <optional>
#include <string>

#include "kestrel/support/handle.h"

namespace ringfall::game {
class ICharacter;
class ICharacterEvents;
class ICharactersStorage;
class IPlayer;
class IWeapon;
}  // namespace ringfall::game

namespace ringfall::liveops {

class IAnalyticsBattleFinishController;

// Counts the local player's shots, hits, damage and kills by weapon.
class IAnalyticsBattleFinishEventsBinder {
 public:
  virtual ~IAnalyticsBattleFinishEventsBinder() = default;

  virtual void Bind(Handle<game::IPlayer> localPlayer,
                    Handle<game::ICharacterEvents> characterEvents,
                    Handle<game::ICharactersStorage> charactersStorage) = 0;
  // Stops following kills, new weapons and new characters. Those already followed go on counting.
  virtual void Unbind() = 0;
};

class AnalyticsBattleFinishEventsBinder final : public IAnalyticsBattleFinishEventsBinder,
                                                public Listener {
 public:
  // The record must outlive this.
  explicit AnalyticsBattleFinishEventsBinder(IAnalyticsBattleFinishController& record)
      : _record(record) {}

  void Bind(Handle<game::IPlayer> localPlayer, Handle<game::ICharacterEvents> characterEvents,
            Handle<game::ICharactersStorage> charactersStorage) override;
  void Unbind() override;

 private:
  void FollowWeapons();
  void FollowCharacters();
  void FollowKills();
  void CountShotsOf(game::IWeapon& weapon);
  void CountDamageTo(const std::shared_ptr<game::ICharacter>& character);
  // Hits and kills go to this one, whichever weapon made them.
  std::optional<std::string> WeaponInHand() const;

  IAnalyticsBattleFinishController& _record;
  Handle<game::IPlayer> _localPlayer;
  Handle<game::ICharacterEvents> _characterEvents;
  Handle<game::ICharactersStorage> _characterStorage;
};

}  // namespace ringfall::liveops
