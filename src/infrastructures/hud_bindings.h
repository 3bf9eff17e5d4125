#pragma once

#include "kestrel/support/container.h"

// What tells the player about the battle: marks, feed, maps, scoreboard, labels and kill camera.
namespace ringfall::core {

struct GameSoloBehaviorStorage;

void BindBattleHud(Container& container);
void ConnectBattleHud(Container& container, const GameSoloBehaviorStorage& storage);

}  // namespace ringfall::core
