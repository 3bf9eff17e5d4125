#pragma once

#include "assetgen/kit/motion.h"

namespace assetgen {

// The clips that every character has.
std::vector<Clip> CharacterClips();

// Standing at ease; `phase` goes from 0 to 1 over one breath.
Pose IdlePose(float phase);

}  // namespace assetgen
