#pragma once

#include "content/kit/widget.h"
#include "core/progress_bar/progress_bar_view.h"

// The screens that the player waits on: the game's name over an evening sky.
namespace ringfall::content {

void AddLoginScreen();
core::SceneLoadProgressBarView& AddLoadingScreen();

}  // namespace ringfall::content
