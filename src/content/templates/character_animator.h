#pragma once

#include "kestrel/animation/animator_graph.h"

namespace ringfall::content {

// The states of every character, with the parameters that AvatarAnimationView sets.
kestrel::AnimatorGraph CharacterAnimatorGraph();

}  // namespace ringfall::content
