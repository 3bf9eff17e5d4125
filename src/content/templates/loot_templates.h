#pragma once

namespace ringfall::content {

// For the match scenes: the pools of both kinds of backpack, and of barrels.
void AddLootPools();

}  // namespace ringfall::content
