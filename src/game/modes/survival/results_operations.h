#pragma once

#include <vector>

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "game/modes/container_user.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

class ICharacter;
class IPlayer;

// Ends a Survival match for the local player: at its death, when one character is left, or when
// the time is up.
class ISurvivalResultsOperations : public virtual IDisposable {
 public:
  virtual void Initialize(std::shared_ptr<IPlayer> localPlayer) = 0;
};

// Several of those endings may meet in one match. The first is scored, and the results open after
// whichever fade ends first; while the player's kill camera runs, only the countdown's end cuts it
// short.
class SurvivalResultsOperations final : public ISurvivalResultsOperations,
                                        public Listener,
                                        private ContainerUser {
 public:
  explicit SurvivalResultsOperations(Handle<Container> container)
      : ContainerUser(std::move(container)) {}

  void Initialize(std::shared_ptr<IPlayer> localPlayer) override;
  void Dispose() override;

 private:
  void WatchDeaths();
  void OnAddCharacterToCharactersStorage(const std::shared_ptr<ICharacter>& character);
  void OtherPlayerDie();
  void OnLastDeathCounted();
  bool IsLeftToTheKillCamera() const;
  void LocalPlayerOnOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                          int damageOwnerId, int weaponId, const std::vector<int>& assists);
  void OnPlayerDisconnected(int disconnectedPlayerId);

  void Score();
  void CalculateAndSetDanger();

  void ShowResultsTableWithFade();
  void ShowResultsTable();

  std::shared_ptr<IPlayer> _localPlayer;
  bool _isScored = false;
  bool _areResultsShown = false;
};

}  // namespace ringfall::game
