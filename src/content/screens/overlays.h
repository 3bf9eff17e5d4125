#pragma once

#include "core/message_box/message_box_view.h"
#include "core/screen_fade/screen_fade_view.h"

// What lies over every other screen of a scene. Each brings its own canvas.
namespace ringfall::content {

// Its buttons are "Buttons/Action", "Buttons/Cancel" and "Close".
core::MessageBoxControllerView& AddMessageBox();

// Touches pass through it. A scene that opens by uncovering itself starts covered.
core::ScreenFadeView& AddScreenFade(bool startsCovered = false);

}  // namespace ringfall::content
