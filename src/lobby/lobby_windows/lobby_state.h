#pragma once

#include "core/state_machines/state_controller.h"
#include "kestrel/support/enum.h"

namespace ringfall::lobby {

// `Blocked` while a room is being created or joined.
KESTREL_ENUM(ELobbyState, Normal, Blocked);

using ILobbyStateController = core::IStateController<ELobbyState>;

}  // namespace ringfall::lobby
