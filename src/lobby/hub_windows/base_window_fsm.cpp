/*
 * Creates a state for every window type at construction, then links them all to the machine before
 * starting it, so no state is entered without a way to switch.
 */
#include "lobby/hub_windows/base_window_fsm.h"

namespace ringfall::lobby {

BaseWindowControllerFSM::BaseWindowControllerFSM(
    const std::shared_ptr<IBaseWindowFSMFactory>& factory) {
  for (const EBaseWindowType type : EnumValues<EBaseWindowType>()) {
    AddState(type, factory->CreateState(type));
  }
}

void BaseWindowControllerFSM::Initialize() {
  for (const auto& [type, state] : _stateCollections) {
    state->Initialize(this);
  }
  Start(EBaseWindowType::MainMenu);
}

}  // namespace ringfall::lobby
