#pragma once

namespace ringfall::game {
class InventoryWindowView;
}

namespace ringfall::content {

// A panel at the right edge, which leaves the middle of the screen in sight. Its own inventory
// button is left to the caller.
game::InventoryWindowView& AddInventoryWindow();

}  // namespace ringfall::content
