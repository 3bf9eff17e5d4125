#pragma once

#include "assetgen/media/sounds/signal.h"

namespace assetgen {

struct Stereo {
  Signal Left;
  Signal Right;
};

// Both loop without a seam.
Stereo LobbyMusic();
Stereo GameMusic();

// The sound of the promotional video: a swell, then a bell motif as the title appears.
Stereo TrailerMusic(float seconds, float titleTime);

}  // namespace assetgen
