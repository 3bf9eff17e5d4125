#pragma once

#include "game/hud/walking_camera/walking_camera_builder.h"

namespace ringfall::lobby {

// The hub's intro, which ends in third person.
class WalkingCameraBuilderBase final : public game::AbstractWalkingCameraBuilder {
 public:
  explicit WalkingCameraBuilderBase(Handle<Container> container)
      : AbstractWalkingCameraBuilder(std::move(container),
                                     game::ECameraControllerType::ThirdPerson) {}
};

}  // namespace ringfall::lobby
