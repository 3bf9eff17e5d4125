#pragma once

#include <memory>

#include "kestrel/support/container.h"
#include "kestrel/support/delegate.h"

namespace ringfall::core {
class IScreenFadeController;
struct SpawnPointInfo;
}  // namespace ringfall::core

namespace ringfall::game {

class ICharactersStorage;
class IGameRoundController;
class IGameRoundLandingAreaController;
class IHudController;
class IInputController;
class IPlayer;

// Puts the local player on a point, brings it to life and unlocks the input.
class IPlayerSpawnerBehavior {
 public:
  virtual ~IPlayerSpawnerBehavior() = default;

  virtual void SpawnPlayer(Handle<IPlayer> player, const core::SpawnPointInfo& spawnPoint,
                           bool invulnerability) = 0;
  // `onSpawned` may be empty. It runs behind the black screen, just before the player is placed:
  // the moment to set up cameras and input. Nothing more happens if the match has ended by then.
  virtual void SpawnPlayerWithFade(Handle<IPlayer> player, const core::SpawnPointInfo& spawnPoint,
                                   bool invulnerability, Delegate<> onSpawned) = 0;
  // The other clients start the parachutes of their copies; the local one is the caller's to start.
  virtual void SpawnPlayerAirdrop(Handle<IPlayer> player,
                                  const core::SpawnPointInfo& spawnPoint) = 0;
};

// The spawn itself, which is the same in the hub and in a match.
class AbstractPlayerSpawner : public IPlayerSpawnerBehavior, public Listener {
 public:
  void SpawnPlayer(Handle<IPlayer> player, const core::SpawnPointInfo& spawnPoint,
                   bool invulnerability) final;
  void SpawnPlayerWithFade(Handle<IPlayer> player, const core::SpawnPointInfo& spawnPoint,
                           bool invulnerability, Delegate<> onSpawned) final;
  void SpawnPlayerAirdrop(Handle<IPlayer> player, const core::SpawnPointInfo& spawnPoint) final;

 protected:
  AbstractPlayerSpawner(std::shared_ptr<core::IScreenFadeController> screenFade,
                        std::shared_ptr<ICharactersStorage> charactersStorage,
                        std::shared_ptr<IInputController> input);

 private:
  virtual bool IsSpawnStillWanted() const { return true; }
  virtual void SetHudShown(bool /*isShown*/) {}
  virtual void Announce(IPlayer& /*player*/, bool /*isAirdropSpawn*/, bool /*invulnerability*/) {}

  void Spawn(IPlayer& player, const core::SpawnPointInfo& spawnPoint, bool isAirdropSpawn,
             bool invulnerability);
  void SpawnBehindFade(IPlayer& player, const core::SpawnPointInfo& spawnPoint,
                       bool invulnerability);
  void ShowRemotePlayers() const;

  std::shared_ptr<core::IScreenFadeController> _screenFade;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IInputController> _input;
};

// The hub's.
class PlayerSpawnerBehaviorBase final : public AbstractPlayerSpawner {
 public:
  using Inject = Needs<core::IScreenFadeController, ICharactersStorage, IInputController>;
  PlayerSpawnerBehaviorBase(std::shared_ptr<core::IScreenFadeController> screenFade,
                            std::shared_ptr<ICharactersStorage> charactersStorage,
                            std::shared_ptr<IInputController> input);
};

// A match's: it tells the other clients too.
class PlayerSpawnerBehaviorGame final : public AbstractPlayerSpawner {
 public:
  using Inject =
      Needs<IGameRoundLandingAreaController, IGameRoundController, core::IScreenFadeController,
            ICharactersStorage, IInputController, IHudController>;
  PlayerSpawnerBehaviorGame(std::shared_ptr<IGameRoundLandingAreaController> landingAreaRound,
                            std::shared_ptr<IGameRoundController> round,
                            std::shared_ptr<core::IScreenFadeController> screenFade,
                            std::shared_ptr<ICharactersStorage> charactersStorage,
                            std::shared_ptr<IInputController> input,
                            std::shared_ptr<IHudController> hud);

 private:
  bool IsSpawnStillWanted() const override;
  void SetHudShown(bool isShown) override;
  void Announce(IPlayer& player, bool isAirdropSpawn, bool invulnerability) override;

  std::shared_ptr<IGameRoundLandingAreaController> _landingAreaRound;
  std::shared_ptr<IGameRoundController> _round;
  std::shared_ptr<IHudController> _hud;
};

}  // namespace ringfall::game
