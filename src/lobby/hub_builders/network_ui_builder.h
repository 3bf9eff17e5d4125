/*
 * Starts the connection keeper for the hub, with a callback that takes the window machine back to
 * free walking.
 */
#pragma once

#include "lobby/connection/connection_keeper.h"
#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

class NetworkUiBaseBuilder final : public INetworkUiBuilder, public Listener {
 public:
  using Inject = Needs<ConnectionKeeper, IBaseWindowFSM>;
  NetworkUiBaseBuilder(std::shared_ptr<ConnectionKeeper> connection,
                       std::shared_ptr<IBaseWindowFSM> windowFsm)
      : _connection(std::move(connection)), _windowFsm(std::move(windowFsm)) {}

  void Build() override {
    // The callback reads the window machine through this builder when it runs, so it needs the
    // builder alive then.
    _connection->Start({this, [this] { _windowFsm->Switch(EBaseWindowType::MainMenu); }});
  }

 private:
  std::shared_ptr<ConnectionKeeper> _connection;
  std::shared_ptr<IBaseWindowFSM> _windowFsm;
};

}  // namespace ringfall::lobby
