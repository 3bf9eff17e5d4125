#pragma once

#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

class BaseWindowFSMFactory final : public IBaseWindowFSMFactory {
 public:
  void Initialize(Handle<game::IPlayer> localPlayer) override { _localPlayer = localPlayer; }
  std::shared_ptr<IBaseWindowState> CreateState(EBaseWindowType windowType) override;

 private:
  Handle<game::IPlayer> _localPlayer;
};

}  // namespace ringfall::lobby
