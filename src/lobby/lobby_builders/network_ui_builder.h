#pragma once

#include "kestrel/support/log.h"
#include "lobby/connection/connection_keeper.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::lobby {

class NetworkUiLobbyBuilder final : public INetworkUiBuilder, public Listener {
 public:
  using Inject = Needs<ConnectionKeeper, ILobbyWindowFsm>;
  NetworkUiLobbyBuilder(std::shared_ptr<ConnectionKeeper> connection,
                        std::shared_ptr<ILobbyWindowFsm> windowFsm)
      : _connection(std::move(connection)), _windowFsm(std::move(windowFsm)) {}

  void Build() override { _connection->Start({this, &NetworkUiLobbyBuilder::ReturnToMainMenu}); }

 private:
  // There is no way there from the room creator, and that must not stop the reconnection.
  void ReturnToMainMenu() {
    Guarded([this] { _windowFsm->Advance(ELobbyWindowType::MainMenu); });
  }

  std::shared_ptr<ConnectionKeeper> _connection;
  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
};

}  // namespace ringfall::lobby
