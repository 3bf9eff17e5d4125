#pragma once

#include "infrastructures/infrastructure_template.h"
#include "kestrel/support/error.h"

namespace ringfall::game {
class IGameModeState;
class IPlayer;
}  // namespace ringfall::game

namespace ringfall::core {

struct GameSoloBehaviorStorage;

// The root of both match scenes. It sets up what every match has, hands over to the state of the
// room's mode, and leads on to the next match or the hub. A failed set-up leads to `Login`.
class GameInfrastructure final : public InfrastructureTemplate {
 public:
  explicit GameInfrastructure(SharedContainer& shared);

  void Initialization() override;
  void Dispose() override;

 protected:
  // Not in the middle of a fight: from the results on.
  bool MayInterrupt() override;

 private:
  using Storage = GameSoloBehaviorStorage;
  using Player = std::shared_ptr<game::IPlayer>;

  // In game_set_up.cpp, in the order in which they run.
  void SetUp();
  void LoadData();
  Player BuildLocalPlayer();
  void BuildRules(const Player& player);
  void BuildInterface(const Player& player, const Storage& storage);
  void StartServices(const Player& player);
  void StartMode(const Player& player, const Storage& storage);
  void RegisterUpdates();

  void WatchEndings();
  void ReportBattleStart(const Player& player);
  void IgnoreLostConnection();
  void Leave();
  void LoadNextScene();
  void ReturnToLogin(const std::exception& failure);

  // In game_disposal.cpp.
  void DisposeCharacters();
  void DisposeInterface();
  void DisposeRules();
  void DisposeRunLongListeners();

  template <class... Interfaces>
  void DisposeBound() {
    (DisposeIfAny(Find<Interfaces>()), ...);
  }
  static void DisposeIfAny(const std::shared_ptr<IDisposable>& service);

  // Null for a service that the mode does not bind, or that a failed set-up cannot create.
  template <class Interface>
  std::shared_ptr<Interface> Find() {
    try {
      return Get<Interface>();
    } catch (const Error&) {
      return nullptr;
    }
  }

  Handle<SharedContainer> _sharedContainer;
  std::shared_ptr<game::IGameModeState> _currentGameModeState;
  bool _isDisposed = false;
};

}  // namespace ringfall::core
