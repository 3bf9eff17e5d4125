#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"

namespace ringfall::game {

class IBotAi : public core::IUpdatable, public virtual IDisposable {};

// Decides for one bot, on the client that simulates it.
class IBotAiLogic : public IBotAi {};

// Carries one bot's decisions out, on every client.
class IBotAiExecutor : public IBotAi {};

// One state of a logic's machine, updated while it is the current one.
class IBotAiState : public core::IUpdatable {};

}  // namespace ringfall::game
