/*
 * Declares the counter of the local player's kills and deaths, whose totals are fields of the
 * shared profile and not of this class.
 */
#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::game {

class ICharacter;
class ICharacterEvents;
class IPlayer;

// Keeps the profile's lifetime kills and deaths.
class IPlayerKillsAndDeathsSaver : public virtual IDisposable {
 public:
  // Kills before this call are not counted, as the subscription starts here.
  virtual void Build(std::shared_ptr<IPlayer> localPlayer) = 0;
};

class PlayerKillsAndDeathsSaver final : public IPlayerKillsAndDeathsSaver, public Listener {
 public:
  using Inject = Needs<core::SharedData, ICharacterEvents>;
  PlayerKillsAndDeathsSaver(std::shared_ptr<core::SharedData> sharedData,
                            std::shared_ptr<ICharacterEvents> characterEvents)
      : _sharedData(std::move(sharedData)), _characterEvents(std::move(characterEvents)) {}

  void Build(std::shared_ptr<IPlayer> localPlayer) override;
  void Dispose() override;

 private:
  // The pointers are only compared with the local player's, never followed.
  void OnCharacterKill(const ICharacter* killer, const ICharacter* killed);

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<ICharacterEvents> _characterEvents;
  // Kept after Dispose, until this object goes or Build replaces it.
  std::shared_ptr<IPlayer> _localPlayer;
};

}  // namespace ringfall::game
