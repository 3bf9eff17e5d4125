#pragma once

#include "lobby/map_selector/map_selector_view.h"
#include "lobby/room_creator/room_creator_view.h"

namespace ringfall::content {

struct RoomCreatorParts {
  lobby::RoomCreatorControllerView& Window;
  lobby::MapSelectorControllerView& MapSelector;
};

// The window for a new room, which starts hidden, with the map carousel in its left half.
RoomCreatorParts AddRoomCreator();

}  // namespace ringfall::content
