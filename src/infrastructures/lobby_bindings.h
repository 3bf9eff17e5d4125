#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

struct LobbySoloBehaviourStorage;

// Which class serves each interface in the menu lobby.
void BindLobbyServices(Container& container);

// Pairs the lobby's logic objects with the scene's views.
void ConnectLobbyViews(Container& container, const LobbySoloBehaviourStorage& storage);

}  // namespace ringfall::core
