#pragma once

#include "lobby/room_list/room_selector_view.h"

namespace ringfall::content {

// The window of open rooms, which starts hidden, and the pool of its rows.
lobby::RoomSelectorControllerView& AddRoomList();

}  // namespace ringfall::content
