/*
 * Completes the analytics record of a match by joining the outcome that the caller knows with the
 * mode, clock and statistics kept for the match.
 */
#include "liveops/analytics/current_battle.h"

#include "core/profile/shared_data.h"
#include "game/hud/perfomance/battle_perfomance.h"
#include "game/modes/round/game_round.h"

namespace ringfall::liveops {

void CurrentBattle::Complete(IAnalyticsBattleFinishController& record,
                             const core::SharedData& profile, BattleOutcome outcome) const {
  outcome.GameMode = Mode;
  // Without both handles there is nothing to measure, so the caller's numbers for these four
  // fields go through as they came.
  if (IsSetUp()) {
    outcome.Duration = RoundToInt(Round->GetTimePassed());
    outcome.AverageFps = Perfomance->GetAverageFps();
    outcome.AveragePing = Perfomance->GetAveragePing();
    outcome.MaxPing = Perfomance->GetMaxPing();
  }
  record.SetBattleData(Id, profile.SkinName, profile.GamesCount, EBattleFinishMap::GameOne);
  record.SetValues(outcome);
}

}  // namespace ringfall::liveops
