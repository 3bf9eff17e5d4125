#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

BaseWindowControllerFSM::BaseWindowControllerFSM(
    const std::shared_ptr<IBaseWindowFSMFactory>& factory) {
  AddState(EBaseWindowType::MainMenu, factory->CreateState(EBaseWindowType::MainMenu));
}

void BaseWindowControllerFSM::Initialize() {
  for (const auto& [type, state] : _stateCollections) {
    state->Initialize(this);
  }
  Start(EBaseWindowType::MainMenu);
}

}  // namespace ringfall::lobby
