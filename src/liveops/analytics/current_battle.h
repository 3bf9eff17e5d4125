#pragma once

#include "kestrel/support/handle.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::game {
class IBattlePerfomanceController;
class IGameRoundController;
}  // namespace ringfall::game

namespace ringfall::liveops {

// What analytics know of the match. Between matches, the name and mode are the last one's.
struct CurrentBattle {
  bool IsSetUp() const { return Round && Perfomance; }

  // Writes the end of the match into the record: the outcome as given, with the mode and, while a
  // match is set up, its clock and statistics.
  void Complete(IAnalyticsBattleFinishController& record, const core::SharedData& profile,
                BattleOutcome outcome) const;

  std::string Id;
  EGameMode Mode{};
  Handle<game::IGameRoundController> Round;
  Handle<game::IBattlePerfomanceController> Perfomance;
};

}  // namespace ringfall::liveops
