#pragma once

#include "content/kit/widget.h"
#include "lobby/dialogues/dialogues_view.h"

namespace ringfall::content {

// The rank character's lines, and four buttons for the answers, along the foot of the screen.
// The HUD fades out as they fade in.
lobby::DialoguesView& AddDialogueScreen(Widget hud);

}  // namespace ringfall::content
