#pragma once

#include "lobby/dialogues/dialogues_view.h"

namespace ringfall::content {

// The rank character's lines, and four buttons for the answers, along the foot of the screen.
lobby::DialoguesView& AddDialogueScreen();

}  // namespace ringfall::content
