#pragma once

#include "game/modes/audio/audio_controller_builder.h"

namespace ringfall::lobby {

// Starts the lobby's music, and keeps to the profile's volumes. The root loads the sounds.
class AudioControllerBuilder final : public game::AudioControllerBuilder {
 public:
  using game::AudioControllerBuilder::AudioControllerBuilder;

  void Build() override { StartMusic("LobbyMusic"); }
};

}  // namespace ringfall::lobby
