#pragma once

#include "game/hud/walking_camera/walking_camera_builder.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"

namespace ringfall::game {

// A match's intro. The player stays hidden when the match has ended during the flight.
class WalkingCameraBuilder final : public AbstractWalkingCameraBuilder {
 public:
  explicit WalkingCameraBuilder(Handle<Container> container)
      : AbstractWalkingCameraBuilder(std::move(container), ECameraControllerType::FirstPerson) {}

 private:
  bool IsSpawnStillWanted() const override {
    return Get<IGameRoundController>()->RoundInProgress() ||
           Get<IGameRoundLandingAreaController>()->RoundInProgress();
  }
};

}  // namespace ringfall::game
