/*
 * Holds what the hub's window states are made from: the container, given at construction, and the
 * local player, which Initialize supplies later and CreateState passes on.
 */
#pragma once

#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

class BaseWindowFSMFactory final : public IBaseWindowFSMFactory {
 public:
  using Inject = Needs<Container>;
  explicit BaseWindowFSMFactory(Handle<Container> container) : _container(std::move(container)) {}

  void Initialize(Handle<game::IPlayer> localPlayer) override { _localPlayer = localPlayer; }
  std::shared_ptr<IBaseWindowState> CreateState(EBaseWindowType windowType) override;

 private:
  Handle<Container> _container;
  Handle<game::IPlayer> _localPlayer;
};

}  // namespace ringfall::lobby
