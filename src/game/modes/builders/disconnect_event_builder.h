#pragma once

#include "game/modes/container_user.h"
#include "kestrel/support/disposable.h"
#include "services/network/game_mode.h"

namespace ringfall::game {

class IPlayer;

// What happens when the connection is lost, and when the local player's character goes away.
class IDisconnectEventBuilder : public virtual IDisposable {
 public:
  virtual void Build(std::shared_ptr<IPlayer> player) = 0;
  // Stops the match. Unless the results are open, a message then leads to `Login`.
  virtual void Disconnect() = 0;
};

class DisconnectEventBuilder final : public IDisconnectEventBuilder,
                                     public Listener,
                                     private ContainerUser {
 public:
  using Inject = Needs<Container>;
  explicit DisconnectEventBuilder(Handle<Container> container)
      : ContainerUser(std::move(container)) {}

  void Build(std::shared_ptr<IPlayer> player) override;
  void Disconnect() override;
  void Dispose() override;

 private:
  void ReportLostBattle();
  void StopMatch();
  void ShowMessage();
  void HandInputToWindows();
  void OnPlayerDispose();
  void FadeOut();

  std::shared_ptr<IPlayer> _player;
  EGameMode _gameMode{};
};

}  // namespace ringfall::game
