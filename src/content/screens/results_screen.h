#pragma once

#include "game/modes/results/battle_results_view.h"
#include "game/modes/results/results_person_view.h"

namespace ringfall::content {

class World;

struct ResultsParts {
  game::BattleResultsView& Window;
  game::BattleResultsPersonView& Backdrop;
};

// The end of a match: the player's character on the left, and the figures on the right. Its buttons
// are "PlayAgain", "ToBase", "DoubleReward" and "TakeReward".
ResultsParts AddResults(const World& world, SceneObject& fade);

}  // namespace ringfall::content
